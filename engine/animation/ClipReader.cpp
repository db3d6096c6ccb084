/*
 * Fills an AnimationClip from JSON through the shared field reader. Problems go to the reader's
 * AssetErrors while reading carries on with defaults, so one pass can report many of them; the
 * caller must look at the errors before using the clip. Events and keys are sorted at the end of
 * their lists, and a curve's property is settled before its keys because it decides the type of
 * their values.
 */
#include "engine/animation/ClipReader.h"

#include "engine/animation/MethodCallReader.h"

#include <nlohmann/json.hpp>
#include <spdlog/fmt/fmt.h>

#include <algorithm>

namespace engine::animation {

AnimationClip ClipReader::read(const nlohmann::json& value, std::string_view fallbackName) {
    AnimationClip clip;
    if (!reader_.object(value, "a clip", {"name", "length", "loop", "events", "curves"})) return clip;
    clip.name = reader_.text(value, "name", fallbackName);
    clip.length = reader_.number(value, "length");
    clip.loop = reader_.flag(value, "loop", false);
    readEvents(value, clip);
    readCurves(value, clip);
    return clip;
}

void ClipReader::readEvents(const nlohmann::json& object, AnimationClip& clip) {
    const auto* events = reader_.array(object, "events", false);
    if (events == nullptr) return;
    MethodCallReader calls(reader_);
    for (std::size_t i = 0; i < events->size(); ++i) {
        // Lives for one round of the loop, so the label covers the entry's own fields and those of
        // its method call.
        const auto scope = reader_.errors().scope(fmt::format("event {0}", i));
        const auto& entry = (*events)[i];
        if (!reader_.object(entry, "an event", {"time", "target", "method", "argument"})) continue;
        const float time = reader_.number(entry, "time");
        clip.events.push_back({time, calls.readFields(entry)});
    }
    // Stable, so events with equal times keep their file order, which is also the order in which
    // playback fires them.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void ClipReader::readCurves(const nlohmann::json& object, AnimationClip& clip) {
    const auto* curves = reader_.array(object, "curves", false);
    if (curves == nullptr) return;
    for (std::size_t i = 0; i < curves->size(); ++i) {
        const auto scope = reader_.errors().scope(fmt::format("curve {0}", i));
        clip.curves.push_back(readCurve((*curves)[i]));
    }
}

AnimationCurve ClipReader::readCurve(const nlohmann::json& object) {
    AnimationCurve curve;
    if (!reader_.object(object, "a curve", {"path", "property", "interpolation", "keys"})) return curve;
    curve.binding.path = reader_.text(object, "path", "");
    const std::string propertyName = reader_.text(object, "property");
    const auto property = animatedPropertyFromName(propertyName);
    if (!property) {
        // An empty name gets no "not known" line here.
        if (!propertyName.empty())
            reader_.errors().field("property", fmt::format("'{0}' is not known", propertyName));
        // Without a property the type of the key values is unknown, so the keys are left unread.
        return curve;
    }
    curve.binding.property = *property;
    const std::string interpolation =
        reader_.text(object, "interpolation", isNumericProperty(*property) ? "linear" : "step");
    if (interpolation != "linear" && interpolation != "step") {
        reader_.errors().field("interpolation", "must be \"linear\" or \"step\"");
    }
    // An unknown word ends up as Step, but its error is already recorded.
    curve.interpolation = interpolation == "linear" ? Interpolation::Linear : Interpolation::Step;
    if (const auto* keys = reader_.array(object, "keys", true)) readKeys(*keys, curve);
    return curve;
}

void ClipReader::readKeys(const nlohmann::json& keys, AnimationCurve& curve) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& key = keys[i];
        // Tests the shape before key[0] and key[1] are touched: [0.5, 2] passes, while [0.5] and
        // ["0.5", 2] are reported and skipped.
        if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
            reader_.errors().field(fmt::format("keys[{0}]", i), "must be [time, value]");
            continue;
        }
        // The index is the position in the file, taken before sorting and counting skipped
        // entries.
        const auto scope = reader_.errors().scope(fmt::format("key {0}", i));
        curve.keys.push_back({key[0].get<float>(), readValue(key[1], curve.binding.property)});
    }
    // Keys sharing a time keep their file order.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

PropertyValue ClipReader::readValue(const nlohmann::json& value, AnimatedProperty property) {
    if (property == AnimatedProperty::Sprite) {
        if (value.is_string()) return value.get<std::string>();
        reader_.errors().field("value", "must be a sprite id string");
        return std::string();
    }
    if (property == AnimatedProperty::Active) {
        if (value.is_boolean()) return value.get<bool>();
        reader_.errors().field("value", "must be true or false");
        return false;
    }
    // Whole numbers count as well: 2 becomes 2.0F. A boolean is not a number in JSON and is
    // reported.
    if (value.is_number()) return value.get<float>();
    reader_.errors().field("value", "must be a number");
    return 0.0F;
}

} // namespace engine::animation
