#pragma once
// Category and mask bits: two colliders meet only when each one's mask holds the other's category.
// Used alike for solid contacts and for trigger overlaps.
#include <cstdint>

namespace engine::physics {

struct CollisionFilter {
    std::uint16_t category = 0x0001;
    std::uint16_t mask = 0xFFFF;

    constexpr bool accepts(const CollisionFilter& other) const {
        return (mask & other.category) != 0 && (other.mask & category) != 0;
    }
    constexpr bool operator==(const CollisionFilter&) const = default;
};

} // namespace engine::physics
