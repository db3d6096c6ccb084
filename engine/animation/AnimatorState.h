#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorTransition.h"

#include <string>
#include <vector>

namespace engine::animation {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0F;                          // multiplies the frame's delta; 0 freezes the state
    std::vector<std::string> behaviours;         // behaviour type names, bound by the owner of the animator
    std::vector<AnimatorTransition> transitions; // checked in list order
};

} // namespace engine::animation
