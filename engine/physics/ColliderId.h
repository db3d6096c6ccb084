#pragma once
// Handle to a collider of a PhysicsWorld: a slot index plus a generation.
// Generation 0 means empty; a handle whose collider was destroyed reads as empty.
#include <compare>
#include <cstdint>

namespace engine::physics {

struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool empty() const { return generation == 0; }
    constexpr explicit operator bool() const { return generation != 0; }
    constexpr auto operator<=>(const ColliderId&) const = default;
};

} // namespace engine::physics
