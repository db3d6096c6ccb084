#pragma once
// Booleans in log lines read "True" and "False", as players' support logs always have.
#include <string_view>

namespace game {

constexpr std::string_view boolText(bool value) {
    return value ? "True" : "False";
}

} // namespace game
