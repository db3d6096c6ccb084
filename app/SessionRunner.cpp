#include "app/SessionRunner.h"

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/GameSetup.h"
#include "platform/headless/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <random>

#if defined(EGGCLIMB_HAVE_SDL) && __has_include("platform/sdl/SdlApp.h")
#include "platform/sdl/SdlApp.h"
#define EGGCLIMB_WINDOWED 1
#endif

namespace app {

namespace {

std::vector<platform::InputEvent> readInput(const std::string& file) {
    if (file.empty()) return {};
    std::ifstream in(file);
    return platform::ScriptedInput::parse(in, file);
}

// A recording starts with {"seed": N, "delta": D}; the rest is the input script.
bool readRecordingHeader(const std::string& file, std::uint32_t& seed, float& delta) {
    std::ifstream in(file);
    std::string first;
    if (!std::getline(in, first)) return false;
    try {
        auto j = nlohmann::json::parse(first);
        seed = j.at("seed").get<std::uint32_t>();
        delta = j.value("delta", delta);
        return true;
    } catch (const std::exception& e) {
        engine::log::error("{0}: not a recording: {1}", file, e.what());
        return false;
    }
}

int runHeadless(engine::Engine& engine, const AppOptions& options, std::uint32_t seed) {
    platform::HeadlessOptions h;
    h.seed = seed;
    h.frames = options.frames >= 0 ? options.frames : 600;
    h.seconds = options.seconds;
    h.recordFile = options.recordFile;
    if (!options.replayFile.empty()) {
        if (!readRecordingHeader(options.replayFile, h.seed, h.delta)) return 2;
        engine.random().seed(h.seed);
        h.input = readInput(options.replayFile);
    } else {
        h.input = readInput(options.inputFile);
    }
    bool started = !options.quickStart;
    h.beforeFrame = [&started](engine::Engine& e, long) {
        if (!started) started = game::quickStart(e);
    };
    auto summary = platform::HeadlessRunner::run(engine, h, game::fillRunFigures);
    std::cout << summary.dump() << std::endl;
    return 0;
}

} // namespace

int runSession(const AppOptions& options, const AssetPaths& assets, const std::filesystem::path& dataDir) {
    if (assets.assets.empty()) {
        std::cerr << "eggclimb: no assets folder found (try --assets DIR)\n";
        return 1;
    }
    // Every run has a seed so that a recording can replay it exactly.
    const std::uint32_t seed = options.seed ? *options.seed : std::random_device{}();
    AppOptions o = options;
    o.seed = seed;
    bool headless = options.headless || !options.replayFile.empty();
#ifndef EGGCLIMB_WINDOWED
    if (!headless) engine::log::error("This build has no window; running headless");
    headless = true;
#endif
    auto engine = createGameEngine(o, assets, dataDir, !headless);
    if (!loadFirstScene(*engine, o)) {
        std::cerr << "eggclimb: the first scene could not be loaded (see the log)\n";
        return 1;
    }
#ifdef EGGCLIMB_WINDOWED
    if (!headless) return platform::runWindowed(*engine, o, seed);
#endif
    return runHeadless(*engine, o, seed);
}

} // namespace app
