/*
 * Builds a controller from a file or a text by parsing, reading and validating, with one
 * AssetErrors for all steps. Clips are read along with the controller and report to the same
 * place, so one broken clip makes the whole controller fail.
 */
#include "engine/animation/ControllerLoader.h"

#include "engine/animation/AssetErrors.h"
#include "engine/animation/ControllerReader.h"
#include "engine/animation/ControllerValidator.h"
#include "engine/animation/JsonFieldReader.h"
#include "engine/animation/JsonFile.h"

namespace engine::animation {
namespace {

LoadResult<AnimatorController> finish(const std::optional<nlohmann::json>& json, std::string_view name,
                                      const std::filesystem::path& clipDirectory, AssetErrors& errors) {
    AnimatorController controller;
    if (json) {
        JsonFieldReader reader(errors);
        controller = ControllerReader(reader, clipDirectory).read(*json, name);
    }
    // Checking a half-read controller would only repeat what reading reported.
    if (errors.empty()) ControllerValidator(errors).validate(controller);
    // The empty result carries the name passed in, not one read from the JSON, since reading may
    // not have got that far.
    if (!errors.empty())
        return {AnimatorController{.name = std::string(name), .parameters = {}, .layers = {}},
                errors.messages()};
    return {std::move(controller), {}};
}

} // namespace

LoadResult<AnimatorController> ControllerLoader::loadFile(const std::filesystem::path& file) {
    AssetErrors errors(file.string());
    const auto json = JsonFile::load(file, errors);
    // Clips are looked up beside the controller: "anims/chicken.json" naming "hatch.json" leads to
    // "anims/hatch.json".
    return finish(json, JsonFile::assetName(file), file.parent_path(), errors);
}

LoadResult<AnimatorController> ControllerLoader::loadText(std::string_view text, std::string_view sourceName,
                                                          const std::filesystem::path& clipDirectory) {
    AssetErrors errors{std::string(sourceName)};
    const auto json = JsonFile::parse(text, errors);
    return finish(json, sourceName, clipDirectory, errors);
}

} // namespace engine::animation
