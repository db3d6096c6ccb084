#pragma once
// The checks of check-assets, one group of asset files each (see AssetChecker).
#include "game/checks/AssetChecker.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game::checks {

struct CheckContext {
    engine::Engine& engine;
    const AssetCheckOptions& options;
    AssetReport& report;
    // Tags met in the assets, each with the first file and object path it was seen at.
    std::map<std::string, std::pair<std::string, std::string>> tagsSeen;
    std::set<std::string> namesSeen;
    // The scene ids of the build list, once read.
    std::vector<std::string> buildList;

    const std::filesystem::path& root() const;
    // A path under the assets folder as the report names it ("animations/Chicken.json").
    std::string relative(const std::filesystem::path& file) const;
    // Loader lines name files by full path; the report names them relative to the assets.
    std::string relativeText(std::string text) const;
};

void checkTemplatesAndScenes(CheckContext& ctx);
void checkBuildList(CheckContext& ctx);
void checkAnimations(CheckContext& ctx);
// How the animators of a built object tree use their controllers: curve and event paths,
// event methods, sprite keys. `where` is the object's path in `file`.
void checkAnimatorUse(CheckContext& ctx, const std::string& file, const std::string& where,
                      engine::GameObject& object);
void checkConfigs(CheckContext& ctx);
void checkArt(CheckContext& ctx);
void checkSounds(CheckContext& ctx);
// Tags and object names, after the templates and scenes were walked.
void checkNames(CheckContext& ctx);

} // namespace game::checks
