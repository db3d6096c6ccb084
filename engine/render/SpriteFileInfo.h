#pragma once
// Reads the intrinsic pixel size of a sprite file without decoding it: the width and
// height (or viewBox) of an SVG's root element, or a PNG's header.
#include "engine/core/Vec.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class SpriteFileInfo {
public:
    // Size in pixels; none when the file is missing or not a readable SVG/PNG.
    static std::optional<Vec2> readSize(const std::filesystem::path& path);
    static std::optional<Vec2> parseSvg(std::string_view text);
    static std::optional<Vec2> parsePng(std::string_view bytes);

private:
    // A length in SVG user units (96 per inch); none for relative units.
    static std::optional<float> parseLength(std::string_view value);
    static std::optional<std::string_view> attribute(std::string_view tag, std::string_view name);
};

} // namespace engine
