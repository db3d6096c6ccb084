#pragma once
#include "engine/core/Vec.h"

namespace engine::physics {

// World position of a body's origin and its rotation in radians, counter-clockwise.
struct BodyPose {
    Vec2 position;
    float angleRadians = 0.0f;
};

} // namespace engine::physics
