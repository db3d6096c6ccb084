#pragma once
// A behaviour attached by name to animation states: told when its state is entered
// and left. One instance per animator and state.
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(Animator& /*animator*/, const animation::AnimatorStateInfo& /*state*/) {}
    virtual void onStateExit(Animator& /*animator*/, const animation::AnimatorStateInfo& /*state*/) {}
};

} // namespace engine
