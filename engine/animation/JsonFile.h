#pragma once
#include "engine/animation/AssetErrors.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::animation {

// Reading and parsing JSON assets without exceptions escaping; failures are reported.
class JsonFile {
public:
    static std::optional<nlohmann::json> load(const std::filesystem::path& file, AssetErrors& errors);
    static std::optional<nlohmann::json> parse(std::string_view text, AssetErrors& errors);
    // The file name up to its first dot: "chicken.controller.json" is the asset "chicken".
    static std::string assetName(const std::filesystem::path& file);
};

} // namespace engine::animation
