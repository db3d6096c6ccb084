#pragma once
// Game time (scaled), real time (unscaled), the time scale and the fixed step.
namespace engine {

class Time {
public:
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float time() const { return static_cast<float>(gameTime_); }
    double timeAsDouble() const { return gameTime_; }
    float realtimeSinceStartup() const { return static_cast<float>(realTime_); }
    double realTimeAsDouble() const { return realTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Length of one fixed physics step in game seconds (during a fixed step,
    // deltaTime() returns it as well).
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0001f ? step : 0.0001f; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    long frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Engine side: advance the clocks by one frame of real time.
    void beginFrame(float realDelta);
    // Engine side: how many fixed steps this frame owes; consumes them from the accumulator.
    int takeFixedSteps(int maxSteps);
    void setInFixedStep(bool inStep);

private:
    float deltaTime_ = 0;
    float frameDelta_ = 0;
    float unscaledDeltaTime_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    double fixedAccumulator_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    int targetFrameRate_ = -1;
    long frameCount_ = 0;
    bool inFixedStep_ = false;
};

} // namespace engine
