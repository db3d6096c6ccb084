/*
 * Finds states by name as indexes into the layer's list, where the first match wins.
 */
#include "engine/animation/AnimatorLayer.h"

namespace engine::animation {

std::optional<std::size_t> AnimatorLayer::stateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return i;
    }
    return std::nullopt;
}

std::size_t AnimatorLayer::defaultStateIndex() const {
    if (defaultState.empty()) return 0;
    // With no states at all, 0 is not a valid index.
    return stateIndex(defaultState).value_or(0);
}

} // namespace engine::animation
