#include "app/SessionRunner.h"

#include "app/AutoplayInput.h"
#include "app/ClimbTally.h"
#include "app/DevKeysSystem.h"
#include "app/GameSession.h"
#include "app/QuickStartSystem.h"
#include "app/ScenePictures.h"
#include "app/SessionRecorder.h"
#include "app/StartupFigures.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/KeyboardControls.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/Services.h"
#include "game/GameSetup.h"
#include "game/Names.h"
#include "platform/headless/HeadlessRunner.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#ifdef EGGCLIMB_HAVE_SDL
#include "platform/sdl/WindowedRunner.h"
#define EGGCLIMB_WINDOWED 1
#endif

namespace app {

namespace {

constexpr std::string_view kHatchButton =
    game::names::EggButton; // Space, Up and Enter hold the game's egg button

struct ScreenChange {
    long frame;
    nlohmann::json facts;
};

// Its implicit members copy JSON: only running out of memory throws.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct Recording {
    std::uint32_t seed = 0;
    float delta = 1.0f / 120;
    long frames = -1;
    nlohmann::json header;
    std::vector<std::pair<long, float>> deltaChanges;
    std::vector<ScreenChange> screens;
    std::vector<platform::InputEvent> input;
};

bool fail(const std::string& message) {
    std::cerr << "eggclimb: " << message << '\n';
    return false;
}

bool readInput(const std::string& file, std::vector<platform::InputEvent>& events) {
    if (file.empty()) return true;
    std::ifstream in(file);
    if (!in) return fail("cannot read the input script " + file);
    std::vector<std::string> errors;
    events = platform::ScriptedInput::parse(in, file, &errors);
    for (const std::string& e : errors)
        std::cerr << e << '\n';
    return errors.empty() || fail("the input script has " + std::to_string(errors.size()) + " bad line(s)");
}

// A recording starts with {"seed": N, "delta": D, ...how it was started}; then {"frame", "delta"}
// and {"frame", "screen"} lines where those changed, the input, and {"frames": N} at the end.
bool readRecording(const std::string& file, Recording& r) {
    std::ifstream in(file);
    if (!in) return fail("cannot read the recording " + file);
    std::stringstream text;
    text << in.rdbuf();
    std::string line;
    bool header = false;
    int lineNo = 0;
    try {
        while (std::getline(text, line)) {
            ++lineNo;
            const auto j = nlohmann::json::parse(line);
            if (!j.is_object()) throw std::runtime_error("not a JSON object");
            if (j.contains("seed")) {
                r.seed = j.at("seed").get<std::uint32_t>();
                r.delta = j.value("delta", r.delta);
                r.header = j;
                header = true;
            } else if (j.contains("delta") && j.contains("frame")) {
                r.deltaChanges.emplace_back(j["frame"].get<long>(), j["delta"].get<float>());
            } else if (j.contains("screen") && j.contains("frame")) {
                r.screens.push_back({j["frame"].get<long>(), j["screen"]});
            } else if (j.contains("frames") && !j.contains("frame")) {
                r.frames = j["frames"].get<long>();
            }
        }
    } catch (const std::exception& e) {
        return fail(file + ":" + std::to_string(lineNo) + ": not a recording (" + e.what() + ")");
    }
    if (!header) return fail(file + " is not a recording (it has no seed line)");
    text.clear();
    text.seekg(0);
    std::vector<std::string> errors;
    r.input = platform::ScriptedInput::parse(text, file, &errors);
    for (const std::string& e : errors)
        std::cerr << e << '\n';
    return errors.empty() || fail(file + " has input lines that cannot be replayed");
}

// Development keys reach the game in the window with --dev, and headless for scripts; never
// for the autoplay player, whose hatch key (Space) would otherwise drink a potion each time.
bool devKeysReachGame(const AppOptions& o, bool windowed) {
    return windowed ? o.dev : o.autoplay.empty() || o.dev;
}

// The first line of a recording says how the session was started, so a replay starts it alike.
nlohmann::json recordingHeader(const AppOptions& o, bool windowed) {
    return {{"quickStart", o.quickStart},
            {"scene", o.scene},
            {"dev", o.dev},
            {"rewarded", o.rewarded},
            {"devKeys", devKeysReachGame(o, windowed)},
            {"window", windowed},
            {"dpi", o.dpi}};
}

void applyRecordingHeader(const Recording& r, AppOptions& o) {
    o.quickStart = r.header.value("quickStart", o.quickStart);
    o.scene = r.header.value("scene", o.scene);
    o.dev = r.header.value("dev", o.dev);
    o.rewarded = r.header.value("rewarded", o.rewarded);
    o.dpi = r.header.value("dpi", o.dpi);
    o.sdkPanels = r.header.value("window", false);
}

void applyScreen(engine::Screen& screen, const nlohmann::json& facts) {
    screen.setSize(facts.value("width", screen.width()), facts.value("height", screen.height()));
    screen.setDpi(facts.value("dpi", screen.dpi()));
    const auto safe = facts.value("safeArea", std::vector<float>{});
    if (safe.size() == 4) screen.setSafeArea({safe[0], safe[1], safe[2], safe[3]});
}

// Opens the file for writing the way the run will, so a bad path stops the run before it starts.
bool writable(const std::string& file, const char* what) {
    if (file.empty()) return true;
    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    {
        std::ofstream probe(file, std::ios::app);
        if (!probe) return fail(std::string("cannot write the ") + what + " " + file);
    }
    if (!existed) std::filesystem::remove(file, ec);
    return true;
}

bool displayAvailable() {
#if defined(__linux__)
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
#else
    return true;
#endif
}

// The run's figures, and how far the session's runs climbed.
void fillSessionFigures(engine::Engine& engine, nlohmann::ordered_json& summary) {
    game::fillRunFigures(engine, summary);
    if (const ClimbTally* climb = engine.system<ClimbTally>()) {
        summary["allChunks"] = climb->allChunks;
        summary["world"] = climb->world;
    }
    if (const StartupFigures* figures = engine.system<StartupFigures>()) {
        const auto menu = figures->menuDrawnMs();
        const auto memory = StartupFigures::peakMemoryMB();
        const auto first = figures->firstFrameMs();
        summary["firstFrameMs"] = first ? nlohmann::ordered_json(*first) : nlohmann::ordered_json();
        summary["menuDrawnMs"] = menu ? nlohmann::ordered_json(*menu) : nlohmann::ordered_json();
        summary["peakMemoryMB"] = memory ? nlohmann::ordered_json(*memory) : nlohmann::ordered_json();
    }
}

// The autoplay player's input for the runners; none when a person plays.
std::function<void(engine::Engine&, const platform::InputTarget&)> autoplaySource(const AppOptions& o) {
    const auto policy = game::autoplay::AutoPlayer::policyNamed(o.autoplay);
    if (o.autoplay.empty() || !policy) return {};
    auto player = std::make_shared<AutoplayInput>(*policy);
    return [player](engine::Engine& e, const platform::InputTarget& target) { player->feed(e, target); };
}

class SummaryPrinter : public engine::ISystem {
public:
    SummaryPrinter(std::uint32_t seed) : seed_(seed), start_(std::chrono::steady_clock::now()) {}
    void beforeShutdown(engine::Engine& engine) override {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        std::cout << platform::HeadlessRunner::summarize(engine, seed_, wall, fillSessionFigures).dump()
                  << std::endl;
    }

private:
    std::uint32_t seed_;
    std::chrono::steady_clock::time_point start_;
};

#ifdef EGGCLIMB_WINDOWED
int runInWindow(engine::Engine& engine, const AppOptions& options, std::vector<platform::InputEvent> input,
                SessionRecorder* recorder) {
    platform::WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.fullscreen = options.fullscreen;
    w.dpi = options.dpi;
    w.dev = options.dev;
    w.hatchButton = kHatchButton;
    w.screenshot = options.screenshot;
    w.frames = options.frames > 0 ? options.frames : 0;
    w.input = std::move(input);
    w.inputSource = autoplaySource(options);
    if (recorder)
        w.observer = [recorder, &engine](const platform::InputEvent& e) { recorder->record(engine, e); };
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

// Keys reach the egg button headless as in the window, so scripts and replays hatch alike.
engine::KeyboardControls& addKeyboardControls(engine::Engine& engine) {
    engine::installUiServices(engine);
    engine::KeyboardControls::Settings settings;
    settings.hatchButton = kHatchButton;
    auto keys = std::make_unique<engine::KeyboardControls>(settings);
    engine::KeyboardControls& ref = *keys;
    engine.addSystem(std::move(keys));
    return ref;
}

// A headless run with --pictures: one every ten seconds of frames at 120 a second.
constexpr long kFramesPerPicture = 1200;

int runHeadless(engine::Engine& engine, const AppOptions& options, std::uint32_t seed,
                std::vector<platform::InputEvent> input, Recording* replay) {
    platform::HeadlessOptions h;
    h.seed = seed;
    h.frames = options.frames >= 0 ? options.frames : 600;
    h.seconds = options.seconds;
    h.recordFile = options.recordFile;
    h.recordHeader = recordingHeader(options, false);
    if (options.dpi > 0) engine.screen().setDpi(options.dpi);
    h.keys = &addKeyboardControls(engine);
    h.devKeys = devKeysReachGame(options, false);
    h.input = std::move(input);
    if (replay) {
        h.delta = replay->delta;
        h.deltaChanges = std::move(replay->deltaChanges);
        h.devKeys = replay->header.value("devKeys", true);
        h.recordHeader["devKeys"] = h.devKeys;
        h.recordHeader["window"] = options.sdkPanels;
        if (replay->frames >= 0 && options.frames < 0 && !options.seconds) h.frames = replay->frames;
        h.beforeFrame = [screens = std::move(replay->screens), next = std::size_t{0}](engine::Engine& e,
                                                                                      long frame) mutable {
            while (next < screens.size() && screens[next].frame <= frame)
                applyScreen(e.screen(), screens[next++].facts);
        };
    }
    h.inputSource = autoplaySource(options);
    // The autoplay player holds Space to hatch, as a keyboard player does: without --dev that key
    // must not reach the development keys (Space drinks a potion), or every hatch would shield it.
    if (h.inputSource && !options.dev) {
        h.devKeys = false;
        h.recordHeader["devKeys"] = false;
    }
    ScenePictures pictures(engine, replay ? std::string{} : options.pictures);
    if (!options.pictures.empty() && !replay)
        h.beforeFrame = [&pictures](engine::Engine& e, long frame) {
            if (frame > 0 && frame % kFramesPerPicture == 0)
                pictures.take(fmt::format("t{0:04.0f}", e.time().timeAsDouble()));
        };
    auto summary = platform::HeadlessRunner::run(engine, h, fillSessionFigures);
    std::cout << summary.dump() << std::endl;
    return 0;
}

} // namespace

int runSession(const AppOptions& options, const AssetPaths& assets, const std::filesystem::path& dataDir) {
    if (assets.assets.empty()) {
        std::cerr << "eggclimb: no assets folder found (try --assets DIR)\n";
        return 1;
    }
    AppOptions o = options;
    // A replay runs on the recorded seed, set before the first scene draws any number.
    std::optional<Recording> replay;
    if (!options.replayFile.empty()) {
        replay.emplace();
        if (!readRecording(options.replayFile, *replay)) return 2;
        applyRecordingHeader(*replay, o);
    }
    std::vector<platform::InputEvent> input =
        replay ? std::move(replay->input) : std::vector<platform::InputEvent>{};
    if (!readInput(options.inputFile, input) || !writable(options.recordFile, "recording") ||
        !writable(options.screenshot, "screenshot"))
        return 2;
    bool headless = options.headless || replay;
#ifndef EGGCLIMB_WINDOWED
    if (!headless) std::cerr << "eggclimb: this build has no window; running headless\n";
    headless = true;
#endif
    if (!headless && !displayAvailable()) {
        std::cerr << "eggclimb: no display to open the window on (DISPLAY is not set); "
                     "--headless runs without one\n";
        return 1;
    }
    // Every run has a seed so that a recording can replay it exactly.
    const std::uint32_t seed = replay ? replay->seed : options.seed ? *options.seed : std::random_device{}();
    o.seed = seed;
    if (!headless) o.sdkPanels = true;
    // A recorded session meets the SDK's answers at once, as its replay will; so does a screenshot
    // run, which must give the same picture every time.
    o.sdkInline = headless || !options.recordFile.empty() || !options.screenshot.empty();
    auto engine = createGameEngine(o, assets, dataDir, !headless);
    if (o.quickStart) engine->addSystem(std::make_unique<QuickStartSystem>(o.dev));
    if (o.dev) engine->addSystem(std::make_unique<DevKeysSystem>());
    engine->addSystem(std::make_unique<ClimbTally>());
    if (o.figures) engine->addSystem(std::make_unique<StartupFigures>(o.started));
    SessionRecorder* recorder = nullptr;
    if (!headless) {
        engine->addSystem(std::make_unique<SummaryPrinter>(seed));
        if (!options.recordFile.empty()) {
            auto r = std::make_unique<SessionRecorder>(options.recordFile, [&] {
                nlohmann::json header = recordingHeader(o, true);
                header["seed"] = seed;
                header["delta"] = 1.0 / 120;
                return header;
            }());
            recorder = r.get();
            engine->addSystem(std::move(r));
        }
    }
    if (!loadFirstScene(*engine, o)) {
        std::cerr << "eggclimb: the first scene could not be loaded (see the log)\n";
        return 1;
    }
    int code = 0;
#ifdef EGGCLIMB_WINDOWED
    if (!headless) code = runInWindow(*engine, o, std::move(input), recorder);
#endif
    // NOLINTNEXTLINE(bugprone-use-after-move): the window and the headless run exclude each other
    if (headless) code = runHeadless(*engine, o, seed, std::move(input), replay ? &*replay : nullptr);
    engine->shutdown();
    // The quit and destroy hooks have written the framework save: the session can end.
    PkTools::Services::Uninstall();
    return code;
}

} // namespace app
