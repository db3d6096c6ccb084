#pragma once
#include "engine/animation/Keyframe.h"
#include "engine/animation/PropertyBinding.h"

#include <vector>

namespace engine::animation {

enum class Interpolation { Linear, Step };

// Keyframes of one property; keys are kept in ascending time order.
struct AnimationCurve {
    PropertyBinding binding;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;

    // Holds the first and last key outside their range; only float keys interpolate.
    PropertyValue sample(float time) const;
};

} // namespace engine::animation
