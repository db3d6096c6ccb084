#pragma once
#include "engine/animation/TransitionCondition.h"

#include <string>
#include <vector>

namespace engine::animation {

// A transition fires when all conditions hold and, with an exit time, once the normalized time of the
// source state has reached exitTime. Switches are instant: duration is kept for the asset but not blended.
struct AnimatorTransition {
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0F; // normalized time of the source state
    float duration = 0.0F;
    // Any-state transitions only: may restart the state that is already playing.
    bool canTransitionToSelf = true;
};

} // namespace engine::animation
