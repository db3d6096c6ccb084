#pragma once
// On a state of the tutorial hint: leaving it shows the tap arrow.
#include "engine/animation/StateBehaviour.h"

namespace game {

class Tapping_Behaviour : public engine::StateBehaviour {
public:
    void onStateExit(engine::Animator& animator, const engine::animation::AnimatorStateInfo& state) override;
};

} // namespace game
