#pragma once
// On a state of the tutorial hint: leaving it shows the swipe arrow.
#include "engine/animation/StateBehaviour.h"

namespace game {

class Tap_Behaviour : public engine::StateBehaviour {
public:
    void onStateExit(engine::Animator& animator, const engine::animation::AnimatorStateInfo& state) override;
};

} // namespace game
