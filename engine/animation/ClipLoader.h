#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/LoadResult.h"

#include <filesystem>
#include <string_view>

namespace engine::animation {

// Loads one clip file. Any error is logged and gives an empty clip of length 0.
class ClipLoader {
public:
    static LoadResult<AnimationClip> loadFile(const std::filesystem::path& file);
    // sourceName names the text in error lines and is the clip's name when the text has none.
    static LoadResult<AnimationClip> loadText(std::string_view text, std::string_view sourceName);
};

} // namespace engine::animation
