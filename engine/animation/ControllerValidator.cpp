/*
 * Walks a controller from its parameters through layers, states and clips to transitions and their
 * conditions, and reports problems to the shared AssetErrors instead of stopping at the first or
 * returning a verdict. Scopes opened on the way down tell which element a message belongs to.
 * Parameters are looked up through controller_, which validate sets first; states are looked up in
 * the layer passed along, so a transition can only name a state of its own layer.
 */
#include "engine/animation/ControllerValidator.h"

#include "engine/animation/ClipValidator.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

namespace engine::animation {
namespace {

// The index stands in for an empty name: an unnamed second layer becomes "layer 1", a named one
// "layer 'Base'".
std::string label(std::string_view kind, std::string_view name, std::size_t index) {
    return name.empty() ? fmt::format("{0} {1}", kind, index) : fmt::format("{0} '{1}'", kind, name);
}

} // namespace

void ControllerValidator::validate(const AnimatorController& controller) {
    // Must come before the layers are visited: validateCondition dereferences this pointer, which
    // starts out null.
    controller_ = &controller;
    validateParameters(controller);
    for (std::size_t i = 0; i < controller.layers.size(); ++i) {
        const auto scope = errors_.scope(label("layer", controller.layers[i].name, i));
        validateLayer(controller.layers[i]);
    }
}

void ControllerValidator::validateParameters(const AnimatorController& controller) {
    for (std::size_t i = 0; i < controller.parameters.size(); ++i) {
        const auto& parameter = controller.parameters[i];
        const auto scope = errors_.scope(label("parameter", parameter.name, i));
        if (parameter.name.empty()) errors_.field("name", "must not be empty");
        // Compares addresses, not names. The lookup yields one entry per name, so when two entries
        // share a name at least one of them does not find itself.
        if (controller.findParameter(parameter.name) != &parameter) errors_.field("name", "is used twice");
    }
}

void ControllerValidator::validateLayer(const AnimatorLayer& layer) {
    if (layer.states.empty()) errors_.field("states", "needs at least one state");
    // An empty defaultState is accepted; only a name that matches no state is an error.
    if (!layer.defaultState.empty() && !layer.stateIndex(layer.defaultState)) {
        errors_.field("defaultState", fmt::format("names no state '{0}'", layer.defaultState));
    }
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        const auto scope = errors_.scope(label("state", layer.states[i].name, i));
        validateState(layer.states[i], layer);
        if (layer.stateIndex(layer.states[i].name) != i) errors_.field("name", "is used twice");
    }
    const auto scope = errors_.scope("any state");
    validateTransitions(layer.anyStateTransitions, layer);
}

void ControllerValidator::validateState(const AnimatorState& state, const AnimatorLayer& layer) {
    if (state.name.empty()) errors_.field("name", "must not be empty");
    // NaN < 0 is false, so the sign test alone would let NaN through; isfinite stops it and the
    // infinities. A speed of 0 passes.
    if (!std::isfinite(state.speed) || state.speed < 0.0F) errors_.field("speed", "must be a number >= 0");
    for (const auto& behaviour : state.behaviours) {
        if (behaviour.empty()) errors_.field("behaviours", "must not hold empty names");
    }
    {
        // The surrounding block destroys this scope before the transitions are checked, so their
        // messages are not filed under the clip.
        const auto scope = errors_.scope("clip");
        ClipValidator(errors_).validate(state.clip);
    }
    validateTransitions(state.transitions, layer);
}

void ControllerValidator::validateTransitions(const std::vector<AnimatorTransition>& transitions,
                                              const AnimatorLayer& layer) {
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const auto scope = errors_.scope(fmt::format("transition {0}", i));
        validateTransition(transitions[i], layer);
    }
}

void ControllerValidator::validateTransition(const AnimatorTransition& transition,
                                             const AnimatorLayer& layer) {
    if (!layer.stateIndex(transition.to))
        errors_.field("to", fmt::format("names no state '{0}'", transition.to));
    // exitTime is judged only when hasExitTime is set; otherwise its value may be anything.
    if (transition.hasExitTime && (!std::isfinite(transition.exitTime) || transition.exitTime < 0.0F)) {
        errors_.field("exitTime", "must be a number >= 0");
    }
    if (!std::isfinite(transition.duration) || transition.duration < 0.0F) {
        errors_.field("duration", "must be a number >= 0");
    }
    // Without either it would fire on every update.
    if (!transition.hasExitTime && transition.conditions.empty()) {
        errors_.general("a transition needs a condition or an exitTime");
    }
    for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
        const auto scope = errors_.scope(fmt::format("condition {0}", i));
        validateCondition(transition.conditions[i]);
    }
}

void ControllerValidator::validateCondition(const TransitionCondition& condition) {
    const bool wantsTrigger = condition.kind == ConditionKind::TriggerSet;
    // BoolTrue and BoolFalse both report under "bool".
    const std::string_view field = wantsTrigger ? "trigger" : "bool";
    const auto* parameter = controller_->findParameter(condition.parameter);
    if (parameter == nullptr) {
        errors_.field(field, fmt::format("names no parameter '{0}'", condition.parameter));
        // There is no type to compare without a parameter, and the check below would dereference
        // null.
        return;
    }
    // Fails when exactly one side is a trigger: BoolTrue on a Trigger parameter gives false !=
    // true and is reported, TriggerSet on the same parameter gives true != true and passes.
    if (wantsTrigger != (parameter->type == ParameterType::Trigger)) {
        errors_.field(field, fmt::format("names '{0}', which is a {1}", condition.parameter,
                                         wantsTrigger ? "bool" : "trigger"));
    }
}

} // namespace engine::animation
