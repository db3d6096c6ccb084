/*
 * Walks a controller's JSON from the top down: parameters, then layers with their states, clips,
 * behaviours and transitions, and conditions at the bottom. Each level opens an error scope before
 * it reads an entry, so a message carries the full path to the field. Entries with problems are
 * mostly still added with default values and reading goes on, so the result is usable only if the
 * reader's AssetErrors is empty afterwards.
 */
#include "engine/animation/ControllerReader.h"

#include "engine/animation/ClipReader.h"
#include "engine/animation/JsonFile.h"

#include <nlohmann/json.hpp>
#include <spdlog/fmt/fmt.h>

namespace engine::animation {
namespace {

// Error context for a list entry: its name when it has one, so messages match the asset's wording.
std::string label(const nlohmann::json& entry, std::string_view kind, std::size_t index) {
    // The entry has not been checked yet, so nothing about it is assumed; contains must come first
    // because [] on a const object needs an existing key.
    const nlohmann::json* name = entry.is_object() && entry.contains("name") ? &entry["name"] : nullptr;
    if (name != nullptr && name->is_string() && !name->get_ref<const std::string&>().empty()) {
        return fmt::format("{0} '{1}'", kind, name->get_ref<const std::string&>());
    }
    // A second state without a usable name is called "state 1", while one named Hatch is called
    // "state 'Hatch'".
    return fmt::format("{0} {1}", kind, index);
}

} // namespace

ControllerReader::ControllerReader(JsonFieldReader& reader, std::filesystem::path baseDirectory)
    : reader_(reader), baseDirectory_(std::move(baseDirectory)) {}

AnimatorController ControllerReader::read(const nlohmann::json& value, std::string_view fallbackName) {
    AnimatorController controller;
    if (!reader_.object(value, "a controller", {"name", "parameters", "layers"})) return controller;
    controller.name = reader_.text(value, "name", fallbackName);
    readParameters(value, controller);
    if (const auto* layers = reader_.array(value, "layers", true)) {
        for (std::size_t i = 0; i < layers->size(); ++i) {
            const auto scope = reader_.errors().scope(label((*layers)[i], "layer", i));
            controller.layers.push_back(readLayer((*layers)[i]));
        }
    }
    return controller;
}

void ControllerReader::readParameters(const nlohmann::json& object, AnimatorController& controller) {
    const auto* parameters = reader_.array(object, "parameters", false);
    if (parameters == nullptr) return;
    for (std::size_t i = 0; i < parameters->size(); ++i) {
        const auto scope = reader_.errors().scope(label((*parameters)[i], "parameter", i));
        // A parameter that could not be read is added as well, which keeps list positions equal to
        // those in the file.
        controller.parameters.push_back(readParameter((*parameters)[i]));
    }
}

AnimatorParameter ControllerReader::readParameter(const nlohmann::json& object) {
    AnimatorParameter parameter;
    if (!reader_.object(object, "a parameter", {"name", "type", "default"})) return parameter;
    parameter.name = reader_.text(object, "name");
    const std::string type = reader_.text(object, "type");
    if (type == "bool") {
        parameter.type = ParameterType::Bool;
        parameter.defaultValue = reader_.flag(object, "default", false);
    } else if (type == "trigger") {
        if (object.contains("default"))
            reader_.errors().field("default", "is only for bools; triggers start unset");
    } else if (!type.empty()) {
        reader_.errors().field("type", "must be \"trigger\" or \"bool\"");
    }
    return parameter;
}

AnimatorLayer ControllerReader::readLayer(const nlohmann::json& object) {
    AnimatorLayer layer;
    if (!reader_.object(object, "a layer", {"name", "defaultState", "states", "anyState"})) return layer;
    layer.name = reader_.text(object, "name", "");
    layer.defaultState = reader_.text(object, "defaultState", "");
    if (const auto* states = reader_.array(object, "states", true)) {
        for (std::size_t i = 0; i < states->size(); ++i) {
            const auto scope = reader_.errors().scope(label((*states)[i], "state", i));
            layer.states.push_back(readState((*states)[i]));
        }
    }
    // Opened after the loop over states so their errors do not carry this label, and held until
    // the return so that it covers the transitions.
    const auto scope = reader_.errors().scope("any state");
    layer.anyStateTransitions = readTransitions(object, "anyState");
    return layer;
}

AnimatorState ControllerReader::readState(const nlohmann::json& object) {
    AnimatorState state;
    if (!reader_.object(object, "a state", {"name", "clip", "speed", "behaviours", "transitions"}))
        return state;
    state.name = reader_.text(object, "name");
    state.speed = reader_.number(object, "speed", 1.0F);
    // A state may go without a clip; it then keeps the empty default one and no error is recorded
    // here.
    if (object.contains("clip")) state.clip = readClip(object["clip"]);
    state.behaviours = readBehaviours(object);
    state.transitions = readTransitions(object, "transitions");
    return state;
}

AnimationClip ControllerReader::readClip(const nlohmann::json& reference) {
    // Shares this reader, so clip problems land in the same AssetErrors under the labels of the
    // layer and state.
    ClipReader clips(reader_);
    if (reference.is_object()) {
        const auto scope = reader_.errors().scope("clip");
        // An inline clip has no file to be named after, so without a name of its own it stays
        // nameless.
        return clips.read(reference, "");
    }
    if (!reference.is_string() || reference.get<std::string>().empty()) {
        reader_.errors().field("clip", "must be a clip file name or a clip object");
        return {};
    }
    // An absolute reference replaces the base directory, as the path operator / does.
    const std::filesystem::path file = baseDirectory_ / reference.get<std::string>();
    const auto scope = reader_.errors().scope(fmt::format("clip '{0}'", reference.get<std::string>()));
    const auto json = JsonFile::load(file, reader_.errors());
    // Each reference is loaded anew, so two states naming the same file hold separate copies of
    // the clip.
    return json ? clips.read(*json, JsonFile::assetName(file)) : AnimationClip{};
}

std::vector<std::string> ControllerReader::readBehaviours(const nlohmann::json& object) {
    std::vector<std::string> behaviours;
    const auto* list = reader_.array(object, "behaviours", false);
    if (list == nullptr) return behaviours;
    for (const auto& entry : *list) {
        if (entry.is_string() && !entry.get<std::string>().empty()) {
            behaviours.push_back(entry.get<std::string>());
        } else {
            // A bad entry is left out and the loop goes on, so two bad entries give two messages.
            reader_.errors().field("behaviours", "must hold behaviour type names");
        }
    }
    return behaviours;
}

std::vector<AnimatorTransition> ControllerReader::readTransitions(const nlohmann::json& object,
                                                                  std::string_view key) {
    std::vector<AnimatorTransition> transitions;
    const auto* list = reader_.array(object, key, false);
    if (list == nullptr) return transitions;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto scope = reader_.errors().scope(fmt::format("transition {0}", i));
        // The file order is kept, and it matters: transitions are checked in list order.
        transitions.push_back(readTransition((*list)[i]));
    }
    return transitions;
}

AnimatorTransition ControllerReader::readTransition(const nlohmann::json& object) {
    AnimatorTransition transition;
    if (!reader_.object(object, "a transition",
                        {"to", "conditions", "exitTime", "duration", "canTransitionToSelf"})) {
        return transition;
    }
    transition.to = reader_.text(object, "to");
    // Presence decides, not the value: "exitTime": 0 still sets the flag, while a missing field
    // leaves it off and exitTime at 1.
    transition.hasExitTime = object.contains("exitTime");
    transition.exitTime = reader_.number(object, "exitTime", 1.0F);
    transition.duration = reader_.number(object, "duration", 0.0F);
    // Read for every transition, though it has a meaning only for those from any state.
    transition.canTransitionToSelf = reader_.flag(object, "canTransitionToSelf", true);
    if (const auto* conditions = reader_.array(object, "conditions", false)) {
        for (std::size_t i = 0; i < conditions->size(); ++i) {
            const auto scope = reader_.errors().scope(fmt::format("condition {0}", i));
            transition.conditions.push_back(readCondition((*conditions)[i]));
        }
    }
    return transition;
}

TransitionCondition ControllerReader::readCondition(const nlohmann::json& object) {
    TransitionCondition condition;
    if (!reader_.object(object, "a condition", {"trigger", "bool", "value"})) return condition;
    // Equal answers mean both names or neither: {} gives false and false, a condition with both
    // gives true and true, and either case is an error.
    if (object.contains("trigger") == object.contains("bool")) {
        reader_.errors().general("a condition names either a \"trigger\" or a \"bool\"");
        return condition;
    }
    if (object.contains("trigger")) {
        // A stray value is reported, but the trigger's name is still read so that its own problems
        // show up in the same pass.
        if (object.contains("value")) reader_.errors().field("value", "is only for bool conditions");
        // The kind is left as TransitionCondition sets it by default.
        condition.parameter = reader_.text(object, "trigger");
        return condition;
    }
    condition.parameter = reader_.text(object, "bool");
    // {"bool": "ready"} waits for true; adding "value": false makes it wait for false.
    condition.kind = reader_.flag(object, "value", true) ? ConditionKind::BoolTrue : ConditionKind::BoolFalse;
    return condition;
}

} // namespace engine::animation
