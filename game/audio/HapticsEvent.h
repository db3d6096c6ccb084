#pragma once
// The abstract feedback events game code may ask for.
#include <cstdint>

namespace game {

enum class HapticsEvent : std::int32_t {
    Hover = 0,
    Unhover = 1,
    PressDown = 2,
    Release = 3,
    Confirm = 4,
};

} // namespace game
