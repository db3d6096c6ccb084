#include "app/TrialChunk.h"

#include "app/AutoplayInput.h"
#include "app/GameSession.h"
#include "app/QuickStartSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/KeyboardControls.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/Services.h"
#include "game/Names.h"
#include "game/autoplay/ChunkTrial.h"

#include <cmath>
#include <iostream>

namespace app {

namespace {

constexpr float kDelta = 1.0f / 120;
// Long enough for a starter and a tall chunk climbed with pauses; a chunk the player cannot
// get through in this time has failed it.
constexpr double kTimeLimit = 150;

engine::KeyboardControls& addKeys(engine::Engine& engine) {
    engine::installUiServices(engine);
    engine::KeyboardControls::Settings settings;
    settings.hatchButton = game::names::EggButton;
    auto keys = std::make_unique<engine::KeyboardControls>(settings);
    engine::KeyboardControls& ref = *keys;
    engine.addSystem(std::move(keys));
    return ref;
}

} // namespace

TrialOutcome tryChunk(const AppOptions& options, const AssetPaths& assets, const std::string& templateId,
                      std::uint32_t seed) {
    AppOptions o = options;
    o.headless = true;
    o.quickStart = true;
    o.seed = seed;
    o.sdkInline = true;
    TrialOutcome outcome;
    auto engine = createGameEngine(o, assets, {}, false);
    engine->addSystem(std::make_unique<QuickStartSystem>());
    engine::KeyboardControls& keys = addKeys(*engine);
    game::autoplay::ChunkTrial trial;
    std::string error;
    if (!loadFirstScene(*engine, o) || !trial.begin(*engine, templateId, error)) {
        outcome.reason = "missing";
        engine->shutdown();
        PkTools::Services::Uninstall();
        return outcome;
    }
    AutoplayInput player(*game::autoplay::AutoPlayer::policyNamed(o.autoplay));
    const platform::InputTarget target{engine->input(), &keys, false, [&](bool p) { engine->pause(p); }, {}};
    const long frames = std::lround(kTimeLimit / kDelta);
    using State = game::autoplay::ChunkTrial::State;
    for (long f = 0; f < frames && !engine->quitRequested(); ++f) {
        engine->input().beginFrame();
        player.feed(*engine, target);
        engine->frame(kDelta);
        const State s = trial.update(*engine);
        if (s == State::Passed || s == State::Failed) break;
    }
    outcome.passed = trial.state() == State::Passed;
    outcome.reason = outcome.passed ? "passed" : trial.state() == State::Failed ? trial.reason() : "time";
    outcome.gameSeconds = std::round(engine->time().timeAsDouble() * 10) / 10;
    engine->shutdown();
    PkTools::Services::Uninstall();
    return outcome;
}

int runTrialChunk(const AppOptions& options, const AssetPaths& assets, const std::string& templateId,
                  std::ostream& out) {
    int passed = 0;
    for (int seed = 1; seed <= options.seeds; ++seed) {
        const TrialOutcome o = tryChunk(options, assets, templateId, static_cast<std::uint32_t>(seed));
        if (o.reason == "missing") {
            std::cerr << "eggclimb: no chunk template " << templateId << " (see the log)\n";
            return 2;
        }
        out << templateId << " seed " << seed << ": " << o.reason << " after " << o.gameSeconds << " s\n";
        if (o.passed) ++passed;
    }
    const double rate = 100.0 * passed / options.seeds;
    out << templateId << ": passed " << passed << " of " << options.seeds << " (" << std::lround(rate) << " %) with the "
        << (options.autoplay.empty() ? "honest" : options.autoplay) << " player\n";
    return 0;
}

} // namespace app
