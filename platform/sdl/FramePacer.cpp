#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace platform {

float FramePacer::delta(Clock::time_point previous, Clock::time_point now) {
    const float s = std::chrono::duration<float>(now - previous).count();
    return std::clamp(s, 0.0f, kMaxDelta);
}

FramePacer::Clock::time_point FramePacer::nextDeadline(Clock::time_point deadline, Clock::time_point now,
                                                       int fps) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const auto next = deadline + period;
    // Far behind (a stall, or frames slower than the target): start again from now
    // instead of rushing frames to catch up.
    return next + period < now ? now : next;
}

float FramePacer::tick() {
    const auto now = Clock::now();
    const float d = delta(last_, now);
    last_ = now;
    return d;
}

void FramePacer::wait(int fps) {
    if (fps <= 0) return;
    deadline_ = nextDeadline(deadline_, Clock::now(), fps);
    std::this_thread::sleep_until(deadline_);
}

} // namespace platform
