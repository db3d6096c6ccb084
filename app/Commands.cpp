#include "app/Commands.h"

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsCommand.h"
#include "game/level/LevelAssetCheck.h"
#include "game/save/SaveFileTool.h"

#include <iostream>

namespace app {

int runPrefs(const std::vector<std::string>& args, const std::filesystem::path& dataDir) {
    engine::Preferences prefs(dataDir / "prefs.json");
    prefs.load();
    return engine::runPrefsCommand(args, prefs, std::cout, std::cerr);
}

int runSave(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "show") return game::saveShow(args[1], std::cout, std::cerr);
    if (args.size() == 3 && args[0] == "write") return game::saveWrite(args[1], args[2], std::cerr);
    std::cerr << "usage: eggclimb save show PATH\n       eggclimb save write PATH JSON\n";
    return 2;
}

// Builds every template and scene without running any hook and reports what is broken.
int runCheckAssets(const AssetPaths& assets) {
    if (assets.assets.empty()) {
        std::cerr << "check-assets: no assets folder found\n";
        return 1;
    }
    AppOptions options;
    auto engine = createGameEngine(options, assets, {});
    engine::TemplateInstantiator instantiator(*engine);
    int problems = 0;
    int checked = 0;
    for (const std::string& id : engine->assets().templateIds()) {
        const engine::Template* t = engine->assets().findTemplate(id);
        ++checked;
        if (!t) {
            std::cerr << id << ": cannot be read\n";
            ++problems;
            continue;
        }
        for (const std::string& e : instantiator.validate(*t)) {
            std::cerr << e << '\n';
            ++problems;
        }
    }
    if (!engine->scenes().loadBuildList()) ++problems;
    for (const std::string& id : engine->scenes().buildList())
        if (!engine->assets().findTemplate(id)) {
            std::cerr << "scenes/build.json names " << id << ", which cannot be read\n";
            ++problems;
        }
    const game::LevelCheckResult level = game::checkLevelAssets(*engine);
    for (const std::string& p : level.problems)
        std::cerr << p << '\n';
    problems += static_cast<int>(level.problems.size());
    std::cout << "check-assets: " << checked << " templates and scenes, " << level.summary() << ", " << problems
              << " problem(s)\n";
    return problems == 0 ? 0 : 1;
}

} // namespace app
