/*
 * Advances the clocks once per frame and saves up scaled time, which takeFixedSteps() pays out in
 * whole steps.
 */
#include "engine/time/Time.h"

namespace engine {

void Time::beginFrame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    unscaledDeltaTime_ = realDelta;
    frameDelta_ = realDelta * timeScale_;
    deltaTime_ = frameDelta_;
    realTime_ += realDelta;
    gameTime_ += frameDelta_;
    fixedAccumulator_ += frameDelta_;
    ++frameCount_;
}

int Time::takeFixedSteps(int maxSteps) {
    int steps = 0;
    // A small tolerance keeps 1/120 s frames with a 1/120 s step from drifting.
    const double step = fixedDeltaTime_;
    // With 0.05 saved and a step of 0.02, two steps run and about 0.01 stays for the next frame.
    while (fixedAccumulator_ + 1e-7 >= step && steps < maxSteps) {
        fixedAccumulator_ -= step;
        ++steps;
    }
    if (steps == maxSteps && fixedAccumulator_ > step) fixedAccumulator_ = 0; // drop a backlog
    // The tolerance can leave a tiny negative remainder.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    return steps;
}

void Time::setInFixedStep(bool inStep) {
    inFixedStep_ = inStep;
    deltaTime_ = inStep ? fixedDeltaTime_ : frameDelta_;
}

} // namespace engine
