#include "game/run/Hatch_Behaviour.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/run/Jump.h"

namespace game {

// However the state is left (a death interrupting the hatch too), the egg is laid.
void Hatch_Behaviour::onStateExit(engine::Animator& animator, const engine::animation::AnimatorStateInfo&) {
    Jump* jump = animator.gameObject().getComponent<Jump>();
    if (!jump) {
        engine::log::error("Hatch_Behaviour: \"{0}\" has no Jump", animator.gameObject().name());
        return;
    }
    jump->Hatch();
    engine::log::info("下蛋");
    jump->eggGains();
}

} // namespace game
