/*
 * Turns a file or a text into a JSON value, reporting failures to the given AssetErrors and
 * returning nullopt for them. load only gathers the bytes and leaves the rest to parse.
 */
#include "engine/animation/JsonFile.h"

#include <spdlog/fmt/fmt.h>

#include <fstream>
#include <sstream>

namespace engine::animation {

std::optional<nlohmann::json> JsonFile::load(const std::filesystem::path& file, AssetErrors& errors) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        errors.general(fmt::format("cannot open '{0}'", file.string()));
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which parse then reports as invalid JSON.
    text << stream.rdbuf();
    return parse(text.str(), errors);
}

std::optional<nlohmann::json> JsonFile::parse(std::string_view text, AssetErrors& errors) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        errors.general(fmt::format("not valid JSON ({0})", error.what()));
        return std::nullopt;
    }
}

std::string JsonFile::assetName(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // Without a dot, find returns npos and substr keeps the whole name.
    return name.substr(0, name.find('.'));
}

} // namespace engine::animation
