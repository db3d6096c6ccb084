/*
 * Evaluates a curve by finding the keys around a time and blending or holding them.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine::animation {

PropertyValue AnimationCurve::sample(float time) const {
    if (keys.empty()) return PropertyValue{0.0F};
    // Finds the first key strictly later than time, so a time exactly on a key takes that key's
    // value. The binary search relies on the ascending order.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe& before = *(after - 1);
    const auto* from = std::get_if<float>(&before.value);
    const auto* to = std::get_if<float>(&after->value);
    if (interpolation == Interpolation::Step || from == nullptr || to == nullptr) return before.value;
    const float span = after->time - before.time;
    const float t = span > 0.0F ? (time - before.time) / span : 1.0F;
    // Keys 10 at 1 s and 20 at 3 s give 12.5 at 1.5 s, with t = 0.25.
    return PropertyValue{*from + (*to - *from) * t};
}

} // namespace engine::animation
