#pragma once
#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameter.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {

// A controller as data. One without layers is the safe empty controller: it plays nothing.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers; // layer 0 is the one game code measures

    const AnimatorParameter* findParameter(std::string_view parameterName) const;
    bool isEmpty() const { return layers.empty(); }
};

} // namespace engine::animation
