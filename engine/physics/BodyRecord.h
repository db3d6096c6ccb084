#pragma once
// What the world keeps per body besides Box2D's own state.
#include "engine/core/Vec.h"
#include "engine/physics/ColliderId.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace engine::physics {

struct BodyRecord {
    std::uint64_t ownerId = 0;
    b2Body* body = nullptr;
    // Every collider on the body, switched off ones included.
    std::vector<ColliderId> colliders;
    // Fixed mass in place of the one from collider densities; 0 keeps the computed one.
    float massOverride = 0.0f;
    // Sum of the one-step pushes asked for since the last step.
    Vec2 pendingForce;
    bool forcePending = false;
};

} // namespace engine::physics
