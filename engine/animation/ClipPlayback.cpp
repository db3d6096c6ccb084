/*
 * Keeps the absolute time spent in one clip and turns each step into the events passed and, on
 * request, curve values. A caller restarts it with a clip, fires the events at time 0, then
 * alternates advancing and sampling. The time is not wrapped at the end of a loop; looping is
 * worked out from it where needed.
 */
#include "engine/animation/ClipPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine::animation {
namespace {

// The open start keeps an event on a step border from firing twice: with steps 0 to 0.5 and 0.5 to
// 1, an event at 0.5 fires in the first only.
bool inWindow(double time, double from, double to, bool includeFrom) {
    return (includeFrom ? time >= from : time > from) && time <= to;
}

} // namespace

void ClipPlayback::restart(const AnimationClip& clip) {
    // Only the address is kept, so the clip must stay alive and in place while it plays.
    clip_ = &clip;
    seconds_ = 0.0;
}

void ClipPlayback::fireStartEvents(AnimatorListener& listener) const {
    if (clip_ != nullptr) fireOnce(0.0, 0.0, true, listener);
}

void ClipPlayback::advance(double seconds, AnimatorListener& listener) {
    // Written as a negation so that NaN is turned away too and cannot spoil seconds_.
    if (clip_ == nullptr || !(seconds > 0.0)) return;
    const double from = seconds_;
    seconds_ += seconds;
    if (clip_->loop && clip_->length > 0.0F) {
        fireLooping(from, seconds_, false, listener);
    } else {
        fireOnce(from, seconds_, false, listener);
    }
}

void ClipPlayback::sample(AnimatorListener& listener) const {
    if (clip_ == nullptr) return;
    const float local = clip_->localTime(seconds_);
    for (const auto& curve : clip_->curves) {
        if (!curve.keys.empty()) listener.onProperty(curve.binding, curve.sample(local));
    }
}

float ClipPlayback::normalizedTime() const {
    return clip_ == nullptr ? 0.0F : clip_->normalizedTime(seconds_);
}

void ClipPlayback::fireOnce(double from, double to, bool includeFrom, AnimatorListener& listener) const {
    // Once the time is past the length, from is no longer below end and the window is empty, so a
    // finished clip stays silent.
    const double end = std::min(to, static_cast<double>(clip_->length));
    for (const auto& event : clip_->events) {
        if (inWindow(event.time, from, end, includeFrom)) listener.onEvent(event.call);
    }
}

// Each loop i places its events at i * length + time; the window test on those absolute times decides,
// so the loop range only has to be wide enough (one extra loop on each side absorbs rounding).
void ClipPlayback::fireLooping(double from, double to, bool includeFrom, AnimatorListener& listener) const {
    const double length = clip_->length;
    // With length 2 and a step from 3.5 to 4.5, loops 0 to 3 are tried; an event at 0.5 lands on
    // 0.5, 2.5, 4.5 and 6.5, and 4.5 alone fires.
    const long last = static_cast<long>(std::floor(to / length)) + 1;
    long first = std::max(0L, static_cast<long>(std::floor(from / length)) - 1);
    // With length 1 and a step from 0 to 100, last is 101 and first becomes 37. The window then
    // starts exactly at a loop's start, so it must include that point or the events at time 0 of
    // loop 37 would be lost.
    if (last - first > kMaxLoopsPerAdvance) {
        first = last - kMaxLoopsPerAdvance;
        from = static_cast<double>(first) * length;
        includeFrom = true;
    }
    for (long loop = first; loop <= last; ++loop) {
        const double base = static_cast<double>(loop) * length;
        for (const auto& event : clip_->events) {
            if (inWindow(base + event.time, from, to, includeFrom)) listener.onEvent(event.call);
        }
    }
}

} // namespace engine::animation
