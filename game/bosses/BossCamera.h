#pragma once
// What the forest fight's components share: the main camera's follower, found once at start
// (an error line when missing, then their camera steps are skipped), and one animation call
// that skips an empty reference.
#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "game/run/CameraFollow.h"

#include <string_view>

namespace engine {
class World;
}

namespace game::bosses {

// The CameraFollow of the object tagged "MainCamera", or null with one error line naming `who`.
CameraFollow* mainCameraFollow(engine::World& world, std::string_view who);

inline void setTrigger(const engine::Ref<engine::Animator>& a, std::string_view trigger) {
    if (engine::Animator* animator = a.get()) animator->setTrigger(trigger);
}

} // namespace game::bosses
