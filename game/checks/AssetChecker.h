#pragma once
// check-assets: reads every asset the game loads as the game would and reports what it
// would trip on: templates and scenes (built without running hooks), the build list,
// animation controllers and clips and how animators use them, configuration assets,
// every SVG under art/, the sound manifest and its files, and the tags and object names
// the code looks up.
#include "game/checks/AssetReport.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace game::checks {

// Draws an SVG file as the game does; the reason when it cannot, none when it draws.
using SvgDrawer = std::function<std::optional<std::string>(const std::filesystem::path&)>;

struct AssetCheckOptions {
    // Folder of the generated sound files; when it does not exist only the manifest is checked.
    std::filesystem::path sounds;
    // Empty: SVGs are only parsed for their size.
    SvgDrawer drawSvg;
};

class AssetChecker {
public:
    // `engine` has every component class registered and reads the assets to check.
    AssetChecker(engine::Engine& engine, AssetCheckOptions options);

    AssetReport run();

private:
    engine::Engine& engine_;
    AssetCheckOptions options_;
};

} // namespace game::checks
