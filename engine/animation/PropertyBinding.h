#pragma once
#include "engine/animation/AnimatedProperty.h"

#include <string>

namespace engine::animation {

// Which property of which object a curve drives.
struct PropertyBinding {
    // Child path below the animated object, "a/b"; empty means the animated object itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;

    bool operator==(const PropertyBinding&) const = default;
};

} // namespace engine::animation
