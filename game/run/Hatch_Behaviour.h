#pragma once
// On the chicken's hatch states: leaving the state lays the egg and counts it.
#include "engine/animation/StateBehaviour.h"

namespace game {

class Hatch_Behaviour : public engine::StateBehaviour {
public:
    void onStateExit(engine::Animator& animator, const engine::animation::AnimatorStateInfo& state) override;
};

} // namespace game
