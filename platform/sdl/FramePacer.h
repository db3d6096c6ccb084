#pragma once
// Frame timing of the window: the real time since the previous frame (capped, so a
// stall does not become one huge step), and a wait that holds the frame rate to a
// target when vsync does not (or runs faster than the target).
#include <chrono>

namespace platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr float kMaxDelta = 0.25f;

    FramePacer() : last_(Clock::now()), deadline_(last_) {}

    // Seconds since the previous tick, 0 .. kMaxDelta.
    float tick();
    // Sleeps until the next frame at `fps` is due; fps <= 0 does not wait.
    void wait(int fps);

    // The same rules on given times (for tests).
    static float delta(Clock::time_point previous, Clock::time_point now);
    static Clock::time_point nextDeadline(Clock::time_point deadline, Clock::time_point now, int fps);

private:
    Clock::time_point last_;
    Clock::time_point deadline_;
};

} // namespace platform
