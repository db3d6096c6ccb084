#pragma once
// Writes what an SDL renderer has drawn (its whole output) to a PNG file.
#include <SDL.h>

#include <filesystem>

namespace platform {

class Screenshot {
public:
    // False, with an error line, when the pixels cannot be read or the file written.
    static bool save(SDL_Renderer* renderer, const std::filesystem::path& file);
};

} // namespace platform
