/*
 * Turns a clip file or a text into a LoadResult by parsing, reading and then validating. All steps
 * report into one AssetErrors, and its being empty at the end decides whether the clip is handed
 * out. The two entry points differ in where the JSON comes from and in the fallback name.
 */
#include "engine/animation/ClipLoader.h"

#include "engine/animation/AssetErrors.h"
#include "engine/animation/ClipReader.h"
#include "engine/animation/ClipValidator.h"
#include "engine/animation/JsonFieldReader.h"
#include "engine/animation/JsonFile.h"

namespace engine::animation {
namespace {

LoadResult<AnimationClip> finish(const std::optional<nlohmann::json>& json, std::string_view name,
                                 AssetErrors& errors) {
    AnimationClip clip;
    if (json) {
        JsonFieldReader reader(errors);
        clip = ClipReader(reader).read(*json, name);
    }
    // Checking a half-read clip would only repeat what reading reported.
    if (errors.empty()) ClipValidator(errors).validate(clip);
    // A single error drops everything read so far: the caller gets a default clip plus the
    // messages, not a partly filled one.
    if (!errors.empty()) return {AnimationClip{}, errors.messages()};
    return {std::move(clip), {}};
}

} // namespace

LoadResult<AnimationClip> ClipLoader::loadFile(const std::filesystem::path& file) {
    AssetErrors errors(file.string());
    const auto json = JsonFile::load(file, errors);
    return finish(json, JsonFile::assetName(file), errors);
}

LoadResult<AnimationClip> ClipLoader::loadText(std::string_view text, std::string_view sourceName) {
    AssetErrors errors{std::string(sourceName)};
    const auto json = JsonFile::parse(text, errors);
    return finish(json, sourceName, errors);
}

} // namespace engine::animation
