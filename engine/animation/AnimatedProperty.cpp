/*
 * Translates between the property names of clip files and the enum, in both directions through one
 * table, so a new property needs a row here before a clip can use it.
 */
#include "engine/animation/AnimatedProperty.h"

#include <array>
#include <utility>

namespace engine::animation {
namespace {

constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 13> kNames{{
    {AnimatedProperty::LocalPositionX, "localPosition.x"},
    {AnimatedProperty::LocalPositionY, "localPosition.y"},
    {AnimatedProperty::LocalPositionZ, "localPosition.z"},
    {AnimatedProperty::LocalScaleX, "localScale.x"},
    {AnimatedProperty::LocalScaleY, "localScale.y"},
    {AnimatedProperty::LocalScaleZ, "localScale.z"},
    {AnimatedProperty::LocalRotationZ, "localEulerAngles.z"},
    {AnimatedProperty::ColorR, "color.r"},
    {AnimatedProperty::ColorG, "color.g"},
    {AnimatedProperty::ColorB, "color.b"},
    {AnimatedProperty::ColorA, "color.a"},
    {AnimatedProperty::Sprite, "sprite"},
    {AnimatedProperty::Active, "active"},
}};

} // namespace

// The match is exact and case-sensitive: "color.a" gives ColorA, while "Color.a" gives nullopt.
std::optional<AnimatedProperty> animatedPropertyFromName(std::string_view name) {
    for (const auto& [property, text] : kNames) {
        if (text == name) return property;
    }
    return std::nullopt;
}

std::string_view animatedPropertyName(AnimatedProperty property) {
    for (const auto& [candidate, text] : kNames) {
        if (candidate == property) return text;
    }
    // Reached for a value without a row in the table; the name lookup above does not accept "?"
    // back.
    return "?";
}

// Defined by exclusion, so a property added to the enum counts as numeric unless it is named here.
bool isNumericProperty(AnimatedProperty property) {
    return property != AnimatedProperty::Sprite && property != AnimatedProperty::Active;
}

} // namespace engine::animation
