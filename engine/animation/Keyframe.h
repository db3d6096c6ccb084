#pragma once
#include "engine/animation/PropertyValue.h"

namespace engine::animation {

struct Keyframe {
    float time = 0.0F; // seconds from the clip start
    PropertyValue value;
};

} // namespace engine::animation
