#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/JsonFieldReader.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine::animation {

// Builds a clip from its JSON object (format in engine/animation/README.md); events and keys come out sorted.
class ClipReader {
public:
    explicit ClipReader(JsonFieldReader& reader) : reader_(reader) {}

    AnimationClip read(const nlohmann::json& value, std::string_view fallbackName);

private:
    void readEvents(const nlohmann::json& object, AnimationClip& clip);
    void readCurves(const nlohmann::json& object, AnimationClip& clip);
    AnimationCurve readCurve(const nlohmann::json& object);
    void readKeys(const nlohmann::json& keys, AnimationCurve& curve);
    PropertyValue readValue(const nlohmann::json& value, AnimatedProperty property);

    JsonFieldReader& reader_;
};

} // namespace engine::animation
