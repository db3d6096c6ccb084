#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AssetErrors.h"

#include <string_view>

namespace engine::animation {

// Checks names and references so that a runtime can rely on them: unique names, known states and
// parameters of the right type, sane numbers, valid clips.
class ControllerValidator {
public:
    explicit ControllerValidator(AssetErrors& errors) : errors_(errors) {}

    void validate(const AnimatorController& controller);

private:
    void validateParameters(const AnimatorController& controller);
    void validateLayer(const AnimatorLayer& layer);
    void validateState(const AnimatorState& state, const AnimatorLayer& layer);
    void validateTransitions(const std::vector<AnimatorTransition>& transitions, const AnimatorLayer& layer);
    void validateTransition(const AnimatorTransition& transition, const AnimatorLayer& layer);
    void validateCondition(const TransitionCondition& condition);

    AssetErrors& errors_;
    const AnimatorController* controller_ = nullptr;
};

} // namespace engine::animation
