// eggclimb: the game in a window, headless runs, and the support commands.
#include "app/AppOptions.h"
#include "app/AssetLocator.h"
#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/SessionRunner.h"
#include "engine/files/DataDirectory.h"
#include "engine/log/Log.h"
#include "engine/log/LogSetup.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

void addRunOptions(CLI::App& cli, app::AppOptions& o) {
    cli.add_flag("--headless", o.headless, "Run without a window (null drawing and sound)");
    cli.add_option("--frames", o.frames, "Frames to run, then quit")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", o.seconds, "Seconds of frames to run (headless)")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Seed of the random numbers");
    cli.add_option("--input", o.inputFile, "Scripted input (JSON lines), headless")->check(CLI::ExistingFile);
    cli.add_option("--record", o.recordFile, "Write the seed and every input event to FILE");
    cli.add_option("--replay", o.replayFile, "Play a recording back headless")->check(CLI::ExistingFile);
    cli.add_option("--data-dir", o.dataDir, "Where saves, preferences and the log live");
    cli.add_option("--assets", o.assetsDir, "The assets folder");
    cli.add_option("--scene", o.scene, "Start in this scene id (for example scenes/Game)");
    cli.add_flag("--quick-start", o.quickStart, "Start a run at once, as the menu's play button would");
    cli.add_flag("--dev", o.dev, "Turn on the development keys");
    cli.add_flag("--log-stderr", o.logToStderr, "Copy the log to stderr");
    cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::PositiveNumber);
    cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::PositiveNumber);
    cli.add_option("--safe-area", o.safeArea, "Safe area x,y,w,h in game-view pixels (origin bottom-left), to try notched layouts");
    cli.add_option("--rewarded", o.rewarded, "How rewarded videos end headless: completed, closed or failed")
        ->check(CLI::IsMember({"completed", "closed", "failed"}));
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the window after --frames frames and quit");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"eggclimb: a chicken climbs by laying eggs"};
    app::AppOptions options;
    addRunOptions(cli, options);

    std::vector<std::string> prefsArgs, saveArgs;
    auto* prefs = cli.add_subcommand("prefs", "Show or change the preferences store (show|get|set|delete)");
    prefs->add_option("args", prefsArgs)->expected(0, 3);
    prefs->allow_extras(false);
    auto* save = cli.add_subcommand("save", "Read or write a save file (show PATH | write PATH JSON)");
    save->add_option("args", saveArgs)->expected(0, 3);
    auto* check = cli.add_subcommand("check-assets", "Validate every asset file");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }

    const auto dataDir = engine::DataDirectory::resolve(engine::DataDirectory::Sources::fromEnvironment(options.dataDir));
    if (*save) return app::runSave(saveArgs);
    if (*prefs) return app::runPrefs(prefsArgs, dataDir);

    const auto assets = app::locateAssets(options.assetsDir, argv[0]);
    if (*check) {
        engine::log::LogSetup::configure({}, true);
        return app::runCheckAssets(assets);
    }

    engine::DataDirectory(dataDir).ensureExists();
    engine::log::LogSetup::configure(dataDir, options.logToStderr);
    const int code = app::runSession(options, assets, dataDir);
    engine::log::LogSetup::shutdown();
    return code;
}
