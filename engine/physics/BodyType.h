#pragma once
#include <cstdint>

namespace engine::physics {

// Static: never moves by itself (a collider on a plain object, moved by code).
// Kinematic: moves by its velocity or by code, ignores forces and collisions.
// Dynamic: simulated, pushed by gravity, forces and contacts.
enum class BodyType : std::uint8_t { Static, Kinematic, Dynamic };

} // namespace engine::physics
