#pragma once
// What the rat's trigger zones share: the camera follower they steer, found through the main
// camera's tag, and the chicken test.
#include "engine/scene/Ref.h"

namespace engine {
class Collider2D;
class World;
} // namespace engine

namespace game {

class CameraFollow;

namespace ratzone {

// The follower on the object tagged "MainCamera"; empty (with an error line naming `who`) without one.
engine::Ref<CameraFollow> findCameraHolder(engine::World& world, const char* who);
bool isPlayer(const engine::Collider2D& other);

} // namespace ratzone
} // namespace game
