/*
 * Keeps parameter values in a flat list that is searched by name. Access by name passes through
 * find, which checks existence and type and logs a mismatch; setters then do nothing and getters
 * return false. indexOf skips both the type check and the logging.
 */
#include "engine/animation/ParameterSet.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine::animation {
namespace {

std::string_view typeName(ParameterType type) {
    return type == ParameterType::Trigger ? "trigger" : "bool";
}

} // namespace

ParameterSet::ParameterSet(const std::vector<AnimatorParameter>& parameters, std::string owner)
    : owner_(std::move(owner)) {
    entries_.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        // A trigger starts unset even if its defaultValue is true; only a Bool takes over its
        // default.
        const bool initial = parameter.type == ParameterType::Bool && parameter.defaultValue;
        entries_.push_back({parameter.name, parameter.type, initial});
    }
}

void ParameterSet::setTrigger(std::string_view name) {
    if (const auto index = find(name, ParameterType::Trigger)) entries_[*index].value = true;
}

void ParameterSet::resetTrigger(std::string_view name) {
    if (const auto index = find(name, ParameterType::Trigger)) entries_[*index].value = false;
}

bool ParameterSet::isTriggerSet(std::string_view name) const {
    const auto index = find(name, ParameterType::Trigger);
    return index && entries_[*index].value;
}

void ParameterSet::setBool(std::string_view name, bool value) {
    if (const auto index = find(name, ParameterType::Bool)) entries_[*index].value = value;
}

bool ParameterSet::getBool(std::string_view name) const {
    const auto index = find(name, ParameterType::Bool);
    return index && entries_[*index].value;
}

// Linear search in which the first entry of that name wins; an unknown name gives nullopt
// silently.
std::optional<std::size_t> ParameterSet::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> ParameterSet::find(std::string_view name, ParameterType expected) const {
    const auto index = indexOf(name);
    if (!index) {
        reportOnce(name, fmt::format("does not exist (used as a {0})", typeName(expected)));
        return std::nullopt;
    }
    if (entries_[*index].type != expected) {
        // For example setTrigger on a Bool parameter logs "is a bool, not a trigger" and leaves
        // the value alone.
        reportOnce(name,
                   fmt::format("is a {0}, not a {1}", typeName(entries_[*index].type), typeName(expected)));
        return std::nullopt;
    }
    return index;
}

// Game code sets some triggers every frame; one line per name keeps the log readable.
void ParameterSet::reportOnce(std::string_view name, std::string_view problem) const {
    // Keyed by name alone: once a name has been logged, a different problem with the same name
    // stays silent too.
    if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
    reported_.emplace_back(name);
    log::error("animator '{0}': parameter '{1}' {2}", owner_, name, problem);
}

} // namespace engine::animation
