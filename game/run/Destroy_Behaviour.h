#pragma once
// On animation states of short-lived objects: the object goes once the state's clip has played.
#include "engine/animation/StateBehaviour.h"

namespace game {

class Destroy_Behaviour : public engine::StateBehaviour {
public:
    void onStateEnter(engine::Animator& animator, const engine::animation::AnimatorStateInfo& state) override;
};

} // namespace game
