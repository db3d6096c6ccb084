/*
 * Converts the seconds spent in a state into a clip position or a fraction of the clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine::animation {

float AnimationClip::normalizedTime(double stateSeconds) const {
    if (length <= 0.0F) return 1.0F;
    return static_cast<float>(stateSeconds / length);
}

float AnimationClip::localTime(double stateSeconds) const {
    if (length <= 0.0F) return 0.0F;
    // For a length of 2, 5 seconds give 1 here and 2.5 in normalizedTime.
    if (loop) return static_cast<float>(std::fmod(stateSeconds, static_cast<double>(length)));
    return static_cast<float>(std::min(stateSeconds, static_cast<double>(length)));
}

} // namespace engine::animation
