// eggclimb: the game in a window, headless runs, and the support commands.
#include "app/AssetLocator.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/LevelPictures.h"
#include "app/SessionRunner.h"
#include "app/TrialChunk.h"
#include "engine/files/DataDirectory.h"
#include "engine/log/LogSetup.h"

#include <chrono>
#include <iostream>

int main(int argc, char** argv) {
    // Read before anything else, so that the startup figures include parsing and the search for
    // assets.
    const auto started = std::chrono::steady_clock::now();
    // Standard output carries data (JSON, summaries); until the log has its file, lines go to stderr.
    engine::log::LogSetup::configure({}, true);
    const app::CommandLine line = app::parseCommandLine({argv + 1, argv + argc});
    std::cout << line.output;
    for (const std::string& e : line.errors)
        std::cerr << "eggclimb: " << e << '\n';
    for (const std::string& w : line.warnings)
        std::cerr << "eggclimb: " << w << '\n';
    // A set exit code means the command line alone has settled the run. Its output and messages
    // are printed by now, and the hint about --help is added only for a failure.
    if (line.exitCode) {
        if (*line.exitCode != 0) std::cerr << "eggclimb --help lists the options\n";
        return *line.exitCode;
    }
    app::AppOptions options = line.options;
    options.started = started;

    using Command = app::CommandLine::Command;
    // Commands leave as early as they can: this one needs neither the data directory nor the
    // assets, and the preferences below need only the directory.
    if (line.command == Command::Save) return app::runSave(line.args);
    const auto dataDir =
        engine::DataDirectory::resolve(engine::DataDirectory::Sources::fromEnvironment(options.dataDir));
    if (line.command == Command::Prefs) return app::runPrefs(line.args, dataDir);

    const auto assets = app::locateAssets(options.assetsDir, argv[0]);
    // A folder named with --assets must be the very one that was located; the program stops rather
    // than run on different assets.
    if (!options.assetsDir.empty() && assets.assets != options.assetsDir) {
        std::cerr << "eggclimb: --assets " << options.assetsDir
                  << " is not an assets folder (no scenes/ in it)\n";
        return 2;
    }
    if (line.command == Command::CheckAssets) return app::runCheckAssets(assets);
    if (line.command == Command::TrialChunk) {
        // The tries store nothing; their log goes to the usual file.
        engine::DataDirectory(dataDir).ensureExists();
        // From here the log also has the data directory to write to; the commands that return
        // without this call keep the setup made at the start.
        engine::log::LogSetup::configure(dataDir, options.logToStderr);
        const int code = app::runTrialChunk(options, assets, line.args, std::cout);
        engine::log::LogSetup::shutdown();
        return code;
    }
    // at() throws on an absent argument, so the parser has to have made sure of two here and of
    // one for the sheet.
    if (line.command == Command::RenderTemplate)
        return app::runRenderTemplate(assets, line.args.at(0), line.args.at(1), line.colliders);
    if (line.command == Command::LevelSheet)
        return app::runLevelSheet(assets, line.args.at(0), line.colliders);

    engine::DataDirectory(dataDir).ensureExists();
    engine::log::LogSetup::configure(dataDir, options.logToStderr);
    // The code is held back so that the log can be shut down after the session's last messages.
    const int code = app::runSession(options, assets, dataDir);
    engine::log::LogSetup::shutdown();
    return code;
}
