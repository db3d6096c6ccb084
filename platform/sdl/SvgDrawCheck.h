#pragma once
// Whether an SVG file draws, rasterised as the sprite textures are (SDL_image's SVG
// loader): a file it cannot read, or one that comes out fully transparent, draws nothing.
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class SvgDrawCheck {
public:
    // The reason the file draws nothing; none when it draws.
    static std::optional<std::string> problem(const std::filesystem::path& path);
    // Some pixel of a 32-bit surface with alpha is not fully transparent.
    static bool anyVisible(SDL_Surface* surface);
};

} // namespace platform
