#pragma once
#include <string>
#include <variant>

namespace engine::animation {

// A sampled property: float for numeric properties, std::string (sprite asset id) or bool (active flag).
using PropertyValue = std::variant<float, bool, std::string>;

} // namespace engine::animation
