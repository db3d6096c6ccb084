/*
 * Runs three support commands and returns their exit codes. prefs and save hand their operands and
 * the standard streams to the engine and game tools. check-assets builds an engine over the assets
 * folder, runs the asset checker and then the level check on it, and adds both results into one
 * error count.
 */
#include "app/Commands.h"

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsCommand.h"
#include "game/checks/AssetChecker.h"
#include "game/level/LevelAssetCheck.h"
#include "game/save/SaveFileTool.h"

#ifdef EGGCLIMB_HAVE_SDL
#include "platform/sdl/SvgDrawCheck.h"
#endif

#include <iostream>

namespace app {

int runPrefs(const std::vector<std::string>& args, const std::filesystem::path& dataDir) {
    return engine::runPrefsCommand(args, dataDir, std::cout, std::cerr);
}

int runSave(const std::vector<std::string>& args) {
    // Both the operand count and the first word must match; anything else, such as "save show"
    // without a path, falls through to the usage text and code 2.
    if (args.size() == 2 && args[0] == "show") return game::saveShow(args[1], std::cout, std::cerr);
    if (args.size() == 3 && args[0] == "write") return game::saveWrite(args[1], args[2], std::cerr);
    std::cerr << "usage: eggclimb save show PATH\n       eggclimb save write PATH JSON\n";
    return 2;
}

// Reads every asset as the game would and reports what it would trip on (AssetChecker).
int runCheckAssets(const AssetPaths& assets) {
    if (assets.assets.empty()) {
        std::cerr << "check-assets: no assets folder found\n";
        return 1;
    }
    AppOptions options;
    // Default options and no data directory; windowed stays false, so no sound device is
    // installed.
    auto engine = createGameEngine(options, assets, {});
    game::checks::AssetCheckOptions checks;
    checks.sounds = assets.sounds;
#ifdef EGGCLIMB_HAVE_SDL
    checks.drawSvg = platform::SvgDrawCheck::problem;
#endif
    const game::checks::AssetReport report = game::checks::AssetChecker(*engine, checks).run();
    for (const game::checks::AssetProblem& p : report.problems())
        std::cerr << (p.severity == game::checks::Severity::Error ? "error: " : "warning: ") << p.text
                  << '\n';
    // The level: every chunk the fixtures list, held to the chunk contract.
    const game::LevelCheckResult level = game::checkLevelAssets(*engine);
    for (const std::string& p : level.problems)
        std::cerr << "error: " << p << '\n';
    // Each level problem counts as an error. Warnings do not: 0 errors and 5 warnings still return
    // 0.
    const std::size_t errors = report.errors() + level.problems.size();
    std::cout << "check-assets: " << level.summary() << ", " << errors << " error(s), " << report.warnings()
              << " warning(s)\n";
    return errors == 0 ? 0 : 1;
}

} // namespace app
