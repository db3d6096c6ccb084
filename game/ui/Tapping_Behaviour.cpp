/*
 * Passes the end of an animator state on to the Tutorial on the animator's own object, whose Tapp
 * switches on element 1 of arrows.
 */
#include "game/ui/Tapping_Behaviour.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Tutorial.h"

namespace game {

void Tapping_Behaviour::onStateExit(engine::Animator& animator, const engine::animation::AnimatorStateInfo&) {
    if (Tutorial* tutorial = animator.gameObject().getComponent<Tutorial>())
        tutorial->Tapp();
    else
        engine::log::error("Tapping_Behaviour: \"{0}\" has no Tutorial", animator.gameObject().name());
}

} // namespace game
