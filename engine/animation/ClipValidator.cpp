/*
 * Checks a finished clip against what playback needs and reports each breach to the shared
 * AssetErrors without changing the clip or stopping at the first one. The clip's length is checked
 * first, then events against that length and each other, then each curve with its keys. Scopes add
 * the index, so a message points at one event or key.
 */
#include "engine/animation/ClipValidator.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

namespace engine::animation {

void ClipValidator::validate(const AnimationClip& clip) {
    // NaN is not below 0, so it takes the isfinite test to catch it.
    if (!std::isfinite(clip.length) || clip.length < 0.0F) errors_.field("length", "must be a number >= 0");
    validateEvents(clip);
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        const auto scope = errors_.scope(fmt::format("curve {0}", i));
        validateCurve(clip.curves[i]);
    }
}

void ClipValidator::validateEvents(const AnimationClip& clip) {
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
        const auto scope = errors_.scope(fmt::format("event {0}", i));
        const AnimationEvent& event = clip.events[i];
        // Both ends are allowed: with length 2, times 0 and 2 pass and 2.1 fails. The negated form
        // also reports a NaN time, and with a NaN length it reports every event.
        if (!(event.time >= 0.0F && event.time <= clip.length)) {
            errors_.field("time", fmt::format("must lie within 0 and the clip length {0}", clip.length));
        }
        // Equal times are fine. ClipReader sorts its events, so this concerns clips built in
        // another way.
        if (i > 0 && event.time < clip.events[i - 1].time)
            errors_.field("time", "is earlier than the event before");
        if (event.call.method.empty()) errors_.field("method", "must name a method");
    }
}

void ClipValidator::validateCurve(const AnimationCurve& curve) {
    if (curve.keys.empty()) errors_.field("keys", "needs at least one key");
    // Only numeric values can be interpolated; the others have to switch at a key.
    if (curve.interpolation == Interpolation::Linear && !isNumericProperty(curve.binding.property)) {
        errors_.field("interpolation", fmt::format("must be \"step\" for '{0}'",
                                                   animatedPropertyName(curve.binding.property)));
    }
    for (std::size_t i = 0; i < curve.keys.size(); ++i) {
        const auto scope = errors_.scope(fmt::format("key {0}", i));
        validateKey(curve.keys[i], curve.binding.property);
        if (i > 0 && curve.keys[i].time < curve.keys[i - 1].time)
            errors_.field("time", "is earlier than the key before");
    }
}

void ClipValidator::validateKey(const Keyframe& key, AnimatedProperty property) {
    // Key times are not held against the clip length, unlike event times.
    if (!std::isfinite(key.time) || key.time < 0.0F) errors_.field("time", "must be a number >= 0");
    // The variant must hold exactly the property's type, as nothing is converted: a bool for a
    // numeric property does not fit.
    const bool fits = property == AnimatedProperty::Sprite   ? std::holds_alternative<std::string>(key.value)
                      : property == AnimatedProperty::Active ? std::holds_alternative<bool>(key.value)
                                                             : std::holds_alternative<float>(key.value);
    if (!fits) {
        errors_.field("value", fmt::format("has the wrong type for '{0}'", animatedPropertyName(property)));
    } else if (const auto* number = std::get_if<float>(&key.value);
               number != nullptr && !std::isfinite(*number)) {
        errors_.field("value", "must be a finite number");
    }
}

} // namespace engine::animation
