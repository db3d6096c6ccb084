#pragma once
// The scene objects the pickups and the merchant look up by name, with one error line naming
// the component that misses one; that step is then skipped.
#include <string_view>

namespace engine {
class World;
class GameObject;
} // namespace engine

namespace game::pickups {

// The object of that name, or null with an error line "<who>: no object named "<name>"".
engine::GameObject* findNamed(engine::World& world, std::string_view name, std::string_view who);

// Its component of type T, or null with an error line.
template <class T> T* findOnNamed(engine::World& world, std::string_view name, std::string_view who);

} // namespace game::pickups

#include "game/pickups/SceneLookup.inl"
