#pragma once
#include "engine/animation/AnimatorState.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {

struct AnimatorLayer {
    std::string name;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions; // checked before those of the current state

    std::optional<std::size_t> stateIndex(std::string_view stateName) const;
    // Index of the default state; 0 when it is not named or not found.
    std::size_t defaultStateIndex() const;
};

} // namespace engine::animation
