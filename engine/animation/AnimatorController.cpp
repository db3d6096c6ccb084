/*
 * Looks up a parameter by name; the result points into the controller's own vector, or is null.
 */
#include "engine/animation/AnimatorController.h"

namespace engine::animation {

const AnimatorParameter* AnimatorController::findParameter(std::string_view parameterName) const {
    for (const auto& parameter : parameters) {
        if (parameter.name == parameterName) return &parameter;
    }
    return nullptr;
}

} // namespace engine::animation
