/*
 * Pairs a parameter name with the kind of test made on it.
 */
#pragma once
#include <string>

namespace engine::animation {

enum class ConditionKind { TriggerSet, BoolTrue, BoolFalse };

struct TransitionCondition {
    ConditionKind kind = ConditionKind::TriggerSet;
    std::string parameter;
};

} // namespace engine::animation
