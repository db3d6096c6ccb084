#pragma once
// One begin or end of contact between two colliders, buffered by the world and drained after a step.
// A and B are in no particular order; the receiver delivers the event to both owners.
#include "engine/physics/ColliderId.h"

#include <cstdint>

namespace engine::physics {

struct ContactEvent {
    enum class Kind : std::uint8_t { Begin, End };

    Kind kind = Kind::Begin;
    std::uint64_t ownerA = 0;
    std::uint64_t ownerB = 0;
    ColliderId colliderA;
    ColliderId colliderB;
    // True when at least one of the two colliders is a trigger (an overlap, not a collision).
    bool isTrigger = false;

    constexpr bool involves(std::uint64_t owner) const { return ownerA == owner || ownerB == owner; }
    // The owner on the other side from `owner`.
    constexpr std::uint64_t otherOwner(std::uint64_t owner) const {
        return owner == ownerA ? ownerB : ownerA;
    }
};

} // namespace engine::physics
