#pragma once
#include <optional>
#include <string_view>

namespace engine::animation {

// The object properties a clip can drive.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalRotationZ, // Euler angle about z, degrees
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Sprite,
    Active,
};

// Names as written in clip files, e.g. "localPosition.x", "color.a", "sprite", "active".
std::optional<AnimatedProperty> animatedPropertyFromName(std::string_view name);
std::string_view animatedPropertyName(AnimatedProperty property);

// Numeric properties take float keys and may interpolate; sprite takes text keys, active takes bool keys.
bool isNumericProperty(AnimatedProperty property);

} // namespace engine::animation
