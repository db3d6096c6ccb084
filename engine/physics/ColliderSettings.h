#pragma once
#include "engine/physics/CollisionFilter.h"

#include <cstdint>
#include <optional>

namespace engine::physics {

// Everything about a collider except its geometry.
struct ColliderSettings {
    // The object the collider belongs to; empty means the owner of its body.
    std::optional<std::uint64_t> ownerId;
    // A trigger reports overlaps and never pushes anything.
    bool isTrigger = false;
    // Triggers add no mass whatever their density.
    float density = 1.0f;
    float friction = 0.4f;
    float restitution = 0.0f;
    CollisionFilter filter;
};

} // namespace engine::physics
