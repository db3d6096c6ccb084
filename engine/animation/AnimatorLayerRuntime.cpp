/*
 * Plays one layer as a state machine. Construction turns the state and parameter names of the
 * transitions into indexes, start enters the default state, and each update advances the clip,
 * switches state if a transition is ready and samples the curves. Listener callbacks run between
 * these steps, so the step order decides what they observe. The parameter set belongs to the
 * caller and must keep the indexes it had at construction.
 */
#include "engine/animation/AnimatorLayerRuntime.h"

namespace engine::animation {

AnimatorLayerRuntime::AnimatorLayerRuntime(const AnimatorLayer& layer, std::size_t layerIndex,
                                           const ParameterSet& parameters)
    : layer_(&layer), layerIndex_(layerIndex), anyState_(resolve(layer.anyStateTransitions, parameters)) {
    byState_.reserve(layer.states.size());
    // A state without transitions still adds an empty list, which keeps byState_ aligned with the
    // state indexes.
    for (const auto& state : layer.states)
        byState_.push_back(resolve(state.transitions, parameters));
}

void AnimatorLayerRuntime::start(AnimatorListener& listener) {
    if (!layer_->states.empty()) enter(layer_->defaultStateIndex(), listener);
}

void AnimatorLayerRuntime::update(double seconds, ParameterSet& parameters, AnimatorListener& listener) {
    if (layer_->states.empty()) return;
    // At speed 2, a step of 0.1 s moves the clip by 0.2 s. Events fire before the transition
    // check, so a parameter changed by an event callback already counts in it.
    playback_.advance(seconds * layer_->states[current_].speed, listener);
    if (const auto* transition = findReady(parameters)) {
        // Consumed before the callbacks, so a callback may set the trigger again for a later update.
        consumeTriggers(*transition, parameters);
        // Must come before enter, because info() reads current_ and playback_, which enter
        // overwrites.
        listener.onStateExit(info());
        enter(transition->target, listener);
    }
    // After a switch this samples the new state, so its curves apply in the same update.
    playback_.sample(listener);
}

AnimatorStateInfo AnimatorLayerRuntime::info() const {
    AnimatorStateInfo info;
    info.layer = layerIndex_;
    if (layer_->states.empty()) return info;
    const AnimatorState& state = layer_->states[current_];
    info.name = state.name;
    info.normalizedTime = playback_.normalizedTime();
    info.length = state.clip.length;
    info.speed = state.speed;
    info.loop = state.clip.loop;
    info.behaviours = state.behaviours;
    return info;
}

// Names that do not resolve are dropped; validation has reported them before a runtime is built.
AnimatorLayerRuntime::TransitionList
AnimatorLayerRuntime::resolve(const std::vector<AnimatorTransition>& transitions,
                              const ParameterSet& parameters) const {
    TransitionList resolved;
    for (const auto& transition : transitions) {
        const auto target = layer_->stateIndex(transition.to);
        if (!target) continue;
        ResolvedTransition entry{.data = &transition, .target = *target, .conditions = {}};
        bool complete = true;
        for (const auto& condition : transition.conditions) {
            const auto parameter = parameters.indexOf(condition.parameter);
            // One unknown parameter drops the whole transition; keeping it with fewer conditions
            // would let it fire too easily.
            complete = complete && parameter.has_value();
            if (parameter) entry.conditions.push_back({*parameter, condition.kind});
        }
        if (complete) resolved.push_back(std::move(entry));
    }
    return resolved;
}

const AnimatorLayerRuntime::ResolvedTransition*
AnimatorLayerRuntime::findReady(const ParameterSet& parameters) const {
    // Any-state transitions take priority, and within a list the first ready one wins, so the
    // order in the data matters.
    for (const auto& transition : anyState_) {
        if (isReady(transition, true, parameters)) return &transition;
    }
    for (const auto& transition : byState_[current_]) {
        if (isReady(transition, false, parameters)) return &transition;
    }
    return nullptr;
}

bool AnimatorLayerRuntime::isReady(const ResolvedTransition& transition, bool fromAnyState,
                                   const ParameterSet& parameters) const {
    const AnimatorTransition& data = *transition.data;
    // Without this test, an any-state transition whose bool stays true would re-enter its own
    // target and restart the clip on each update.
    if (fromAnyState && !data.canTransitionToSelf && transition.target == current_) return false;
    // An exit time of 0.75 on a 2 s clip holds the transition back until 1.5 s.
    if (data.hasExitTime && playback_.normalizedTime() < data.exitTime) return false;
    for (const auto& condition : transition.conditions) {
        if (!holds(condition, parameters)) return false;
    }
    // Also reached with no conditions, where the exit time, if there is one, decides alone.
    return true;
}

bool AnimatorLayerRuntime::holds(const ResolvedCondition& condition, const ParameterSet& parameters) {
    const bool value = parameters.valueAt(condition.parameter);
    return condition.kind == ConditionKind::BoolFalse ? !value : value;
}

void AnimatorLayerRuntime::consumeTriggers(const ResolvedTransition& transition, ParameterSet& parameters) {
    for (const auto& condition : transition.conditions) {
        // Bools keep their value, and triggers that the taken transition does not test stay set.
        if (condition.kind == ConditionKind::TriggerSet) parameters.clearAt(condition.parameter);
    }
}

void AnimatorLayerRuntime::enter(std::size_t state, AnimatorListener& listener) {
    current_ = state;
    playback_.restart(layer_->states[state].clip);
    // Runs after the switch, so the listener is told of the new state, and before the events at
    // the clip's start, so behaviours see the entry first.
    listener.onStateEnter(info());
    playback_.fireStartEvents(listener);
}

} // namespace engine::animation
