/*
 * Builds animator data in code, so that a test can set up a controller without a file. Small
 * helpers make clips, events, transitions and states, and chickenController() puts them together
 * into one layer with its parameters. Transitions name their target state and their parameter as
 * text, so these strings must match the names declared in the same controller. share() then turns
 * a finished controller into a shared, read-only one.
 */
#pragma once
#include "engine/animation/AnimatorController.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::animation::testing {

inline std::filesystem::path dataDirectory() {
    // __FILE__ names this header and not the test that includes it, so the data folder is the one
    // beside this header.
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

inline AnimationClip makeClip(std::string name, float length, bool loop,
                              std::vector<AnimationEvent> events = {}) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.events = std::move(events);
    return clip;
}

inline AnimationEvent makeEvent(float time, std::string method) {
    return AnimationEvent{time, MethodCall{"", std::move(method), std::nullopt}};
}

inline AnimatorTransition onTrigger(std::string to, std::string trigger) {
    AnimatorTransition transition;
    transition.to = std::move(to);
    transition.conditions.push_back({ConditionKind::TriggerSet, std::move(trigger)});
    return transition;
}

// The value picks the kind of condition: false on "grounded" gives a BoolFalse condition for that
// parameter.
inline AnimatorTransition onBool(std::string to, std::string parameter, bool value) {
    AnimatorTransition transition;
    transition.to = std::move(to);
    transition.conditions.push_back(
        {value ? ConditionKind::BoolTrue : ConditionKind::BoolFalse, std::move(parameter)});
    return transition;
}

// Adds no condition, so the exit time alone decides. It counts in clip lengths: 1.0 on the 0.5 s
// hatch clip is the clip's end.
inline AnimatorTransition afterExitTime(std::string to, float exitTime) {
    AnimatorTransition transition;
    transition.to = std::move(to);
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    return transition;
}

inline AnimatorState makeState(std::string name, AnimationClip clip,
                               std::vector<AnimatorTransition> transitions,
                               std::vector<std::string> behaviours = {}) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.transitions = std::move(transitions);
    state.behaviours = std::move(behaviours);
    return state;
}

// The chicken's shape: a looping idle, a hatch of 0.5 s left at its end, a faster hatch, and a death
// reachable from any state.
inline AnimatorController chickenController() {
    AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "Idle";
    layer.states = {
        makeState("Idle", makeClip("idle", 1.0F, true),
                  {onTrigger("Hatch", "Hatch"), onTrigger("HatchFaster", "HatchFaster")}, {"Idle_Behaviour"}),
        makeState("Hatch",
                  makeClip("hatch", 0.5F, false, {makeEvent(0.1F, "Early"), makeEvent(0.3F, "Sound")}),
                  {afterExitTime("Idle", 1.0F)}, {"Hatch_Behaviour"}),
        makeState("HatchFaster", makeClip("hatch", 0.5F, false), {afterExitTime("Idle", 1.0F)},
                  {"Hatch_Behaviour"}),
        makeState("Dead", makeClip("dead", 0.0F, false), {onTrigger("Idle", "Revive")}),
    };
    // Index 2 is HatchFaster, so this line depends on the order of the list above. At speed 2 its
    // 0.5 s clip takes 0.25 s.
    layer.states[2].speed = 2.0F;
    AnimatorTransition death = onTrigger("Dead", "Death");
    // An any-state transition also applies in its own target state, so without this a second Death
    // trigger could enter Dead again.
    death.canTransitionToSelf = false;
    layer.anyStateTransitions = {death};

    AnimatorController controller;
    controller.name = "chicken";
    for (const char* trigger : {"Hatch", "HatchFaster", "Death", "Revive"}) {
        controller.parameters.push_back({trigger, ParameterType::Trigger, false});
    }
    controller.parameters.push_back({"grounded", ParameterType::Bool, true});
    // Copies the layer, so changes to the local one must come before this line.
    controller.layers = {layer};
    return controller;
}

inline std::shared_ptr<const AnimatorController> share(AnimatorController controller) {
    return std::make_shared<const AnimatorController>(std::move(controller));
}

} // namespace engine::animation::testing
