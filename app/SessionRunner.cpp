#include "app/SessionRunner.h"

#include "app/DevKeysSystem.h"
#include "app/GameSession.h"
#include "app/QuickStartSystem.h"
#include "app/SessionRecorder.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/core/Services.h"
#include "game/GameSetup.h"
#include "platform/headless/HeadlessRunner.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#ifdef EGGCLIMB_HAVE_SDL
#include "platform/sdl/WindowedRunner.h"
#define EGGCLIMB_WINDOWED 1
#endif

namespace app {

namespace {

std::vector<platform::InputEvent> readInput(const std::string& file) {
    if (file.empty()) return {};
    std::ifstream in(file);
    return platform::ScriptedInput::parse(in, file);
}

struct Recording {
    std::uint32_t seed = 0;
    float delta = 1.0f / 120;
    long frames = -1;
    std::vector<std::pair<long, float>> deltaChanges;
    std::vector<platform::InputEvent> input;
};

// A recording starts with {"seed": N, "delta": D}; window sessions add {"frame", "delta"}
// lines where the frame time changed and end with {"frames": N}; the rest is the input.
bool readRecording(const std::string& file, Recording& r) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string line;
    bool header = false;
    while (std::getline(text, line)) {
        try {
            auto j = nlohmann::json::parse(line);
            if (!j.is_object()) continue;
            if (j.contains("seed")) {
                r.seed = j.at("seed").get<std::uint32_t>();
                r.delta = j.value("delta", r.delta);
                header = true;
            } else if (j.contains("delta") && j.contains("frame")) {
                r.deltaChanges.emplace_back(j["frame"].get<long>(), j["delta"].get<float>());
            } else if (j.contains("frames") && !j.contains("frame")) {
                r.frames = j["frames"].get<long>();
            }
        } catch (const std::exception& e) {
            engine::log::error("{0}: skipped a line of the recording: {1}", file, e.what());
        }
    }
    if (!header) {
        engine::log::error("{0}: not a recording (no seed line)", file);
        return false;
    }
    text.clear();
    text.seekg(0);
    r.input = platform::ScriptedInput::parse(text, file);
    return true;
}

class SummaryPrinter : public engine::ISystem {
public:
    SummaryPrinter(std::uint32_t seed) : seed_(seed), start_(std::chrono::steady_clock::now()) {}
    void beforeShutdown(engine::Engine& engine) override {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        std::cout << platform::HeadlessRunner::summarize(engine, seed_, wall, game::fillRunFigures).dump()
                  << std::endl;
    }

private:
    std::uint32_t seed_;
    std::chrono::steady_clock::time_point start_;
};

#ifdef EGGCLIMB_WINDOWED
int runInWindow(engine::Engine& engine, const AppOptions& options) {
    platform::WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.fullscreen = options.fullscreen;
    w.dev = options.dev;
    w.hatchButton = "EggButton"; // Space, Up and Enter hold the game's egg button
    w.screenshot = options.screenshot;
    w.frames = options.frames > 0 ? options.frames : 0;
    if (!options.safeArea.empty()) {
        w.safeArea = platform::WindowOptions::parseSafeArea(options.safeArea);
        if (!w.safeArea) {
            std::cerr << "eggclimb: --safe-area wants x,y,w,h in pixels\n";
            return 2;
        }
    }
    return platform::runWindowed(engine, w);
}
#endif

int runHeadless(engine::Engine& engine, const AppOptions& options, std::uint32_t seed, Recording* replay) {
    platform::HeadlessOptions h;
    h.seed = seed;
    h.frames = options.frames >= 0 ? options.frames : 600;
    h.seconds = options.seconds;
    h.recordFile = options.recordFile;
    if (replay) {
        h.delta = replay->delta;
        h.deltaChanges = std::move(replay->deltaChanges);
        if (replay->frames >= 0 && options.frames < 0 && !options.seconds) h.frames = replay->frames;
        h.input = std::move(replay->input);
    } else {
        h.input = readInput(options.inputFile);
    }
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
    // A replay runs on the recorded seed, set before the first scene draws any number.
    std::optional<Recording> replay;
    if (!options.replayFile.empty()) {
        replay.emplace();
        if (!readRecording(options.replayFile, *replay)) return 2;
    }
    // Every run has a seed so that a recording can replay it exactly.
    const std::uint32_t seed = replay ? replay->seed : options.seed ? *options.seed : std::random_device{}();
    AppOptions o = options;
    o.seed = seed;
    bool headless = options.headless || !options.replayFile.empty();
#ifndef EGGCLIMB_WINDOWED
    if (!headless) engine::log::error("This build has no window; running headless");
    headless = true;
#endif
    auto engine = createGameEngine(o, assets, dataDir, !headless);
    if (options.quickStart) engine->addSystem(std::make_unique<QuickStartSystem>(options.dev));
    if (options.dev) engine->addSystem(std::make_unique<DevKeysSystem>());
    if (!headless) {
        engine->addSystem(std::make_unique<SummaryPrinter>(seed));
        if (!options.recordFile.empty())
            engine->addSystem(std::make_unique<SessionRecorder>(options.recordFile, seed));
    }
    if (!loadFirstScene(*engine, o)) {
        std::cerr << "eggclimb: the first scene could not be loaded (see the log)\n";
        return 1;
    }
    int code = 0;
#ifdef EGGCLIMB_WINDOWED
    if (!headless) code = runInWindow(*engine, o);
#endif
    if (headless) code = runHeadless(*engine, o, seed, replay ? &*replay : nullptr);
    engine->shutdown();
    // The quit and destroy hooks have written the framework save: the session can end.
    PkTools::Services::Uninstall();
    return code;
}

} // namespace app
