#pragma once
#include <string>

namespace engine::animation {

enum class ParameterType { Trigger, Bool };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    bool defaultValue = false; // bools only; triggers start unset
};

} // namespace engine::animation
