/*
 * Declares one private step for each level of a controller's JSON, from parameters and layers down
 * to single conditions, behind one public read. The steps share a JsonFieldReader, so whatever it
 * reports while they run lands in the same AssetErrors.
 */
#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/animation/JsonFieldReader.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace engine::animation {

// Builds a controller from its JSON object (format in engine/animation/README.md). Clip references that
// name files are read relative to baseDirectory.
class ControllerReader {
public:
    ControllerReader(JsonFieldReader& reader, std::filesystem::path baseDirectory);

    AnimatorController read(const nlohmann::json& value, std::string_view fallbackName);

private:
    // Unlike the other steps it returns nothing and is handed the controller under construction.
    void readParameters(const nlohmann::json& object, AnimatorController& controller);
    AnimatorParameter readParameter(const nlohmann::json& object);
    AnimatorLayer readLayer(const nlohmann::json& object);
    AnimatorState readState(const nlohmann::json& object);
    AnimationClip readClip(const nlohmann::json& reference);
    std::vector<std::string> readBehaviours(const nlohmann::json& object);
    std::vector<AnimatorTransition> readTransitions(const nlohmann::json& object, std::string_view key);
    AnimatorTransition readTransition(const nlohmann::json& object);
    TransitionCondition readCondition(const nlohmann::json& object);

    // Held by reference: the reader, and the AssetErrors behind it, must outlive this object.
    JsonFieldReader& reader_;
    std::filesystem::path baseDirectory_;
};

} // namespace engine::animation
