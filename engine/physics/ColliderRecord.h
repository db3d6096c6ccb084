#pragma once
// What the world keeps per collider; the Box2D fixture exists only while the collider is switched on.
#include "engine/physics/BodyId.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/ColliderSettings.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/SlotPool.h"

#include <cstdint>

class b2Fixture;

namespace engine::physics {

struct ColliderRecord {
    std::uint64_t ownerId = 0;
    BodyId body;
    ColliderShape shape;
    ColliderSettings settings;
    bool enabled = true;
    b2Fixture* fixture = nullptr;
};

using ColliderPool = SlotPool<ColliderRecord, ColliderId>;

} // namespace engine::physics
