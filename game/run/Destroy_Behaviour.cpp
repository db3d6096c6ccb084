/*
 * Schedules the animator's object for destruction on entering the state, using the state's length
 * as the delay.
 */
#include "game/run/Destroy_Behaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace game {

void Destroy_Behaviour::onStateEnter(engine::Animator& animator,
                                     const engine::animation::AnimatorStateInfo& state) {
    animator.world().destroy(animator.gameObject(), state.length);
}

} // namespace game
