#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorListener.h"

namespace engine::animation {

// Plays one clip: keeps the time since the state was entered, fires the events passed, samples the curves.
class ClipPlayback {
public:
    // A very long step through a short loop fires the events of at most this many loops.
    static constexpr long kMaxLoopsPerAdvance = 64;

    void restart(const AnimationClip& clip);
    // Events at time 0 belong to the moment the clip starts.
    void fireStartEvents(AnimatorListener& listener) const;
    // Fires every event whose time lies in (old time, new time], loop by loop.
    void advance(double seconds, AnimatorListener& listener);
    void sample(AnimatorListener& listener) const;

    float normalizedTime() const;
    double seconds() const { return seconds_; }

private:
    void fireOnce(double from, double to, bool includeFrom, AnimatorListener& listener) const;
    void fireLooping(double from, double to, bool includeFrom, AnimatorListener& listener) const;

    const AnimationClip* clip_ = nullptr;
    double seconds_ = 0.0;
};

} // namespace engine::animation
