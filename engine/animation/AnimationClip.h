#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"

#include <string>
#include <vector>

namespace engine::animation {

// A clip of a given length; a state without a clip plays an empty one of length 0.
struct AnimationClip {
    std::string name;
    float length = 0.0F; // seconds
    bool loop = false;
    std::vector<AnimationEvent> events; // ascending time
    std::vector<AnimationCurve> curves;

    // Time since the state was entered divided by the length; grows past 1 for every clip.
    // A clip of length 0 counts as finished: 1.
    float normalizedTime(double stateSeconds) const;
    // Position inside the clip: wraps when looping, holds the end otherwise.
    float localTime(double stateSeconds) const;
};

} // namespace engine::animation
