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

// The follower on the object tagged "MainCamera"; empty without one.
engine::Ref<CameraFollow> findCameraHolder(engine::World& world);
// Logs that `who` found no follower when it is empty. Called from the start step: a template checked
// outside the game scene is created without a camera and never started.
void reportMissing(const engine::Ref<CameraFollow>& holder, const char* who);
bool isPlayer(const engine::Collider2D& other);

} // namespace ratzone
} // namespace game
