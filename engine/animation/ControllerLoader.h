#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/animation/LoadResult.h"

#include <filesystem>
#include <string_view>

namespace engine::animation {

// Loads a controller file and the clip files it names. Any error is logged and gives the empty
// controller, which plays nothing.
class ControllerLoader {
public:
    static LoadResult<AnimatorController> loadFile(const std::filesystem::path& file);
    // Clip file names in the text are taken relative to clipDirectory.
    static LoadResult<AnimatorController> loadText(std::string_view text, std::string_view sourceName,
                                                   const std::filesystem::path& clipDirectory);
};

} // namespace engine::animation
