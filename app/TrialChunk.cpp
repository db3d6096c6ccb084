/*
 * Plays chunk templates with the autoplay player and reports how often each was passed.
 * runTrialChunk() settles the list of templates, through listedChunks() for "all", and calls
 * tryChunk() for each pair of template and seed. A try builds its own engine, steps it frame by
 * frame until the trial is decided or a limit is reached, and takes the engine and the framework
 * services down again, so that tries can follow one another in one process.
 */
#include "app/TrialChunk.h"

#include "app/AutoplayInput.h"
#include "app/GameSession.h"
#include "app/QuickStartSystem.h"
#include "app/ScenePictures.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/KeyboardControls.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/Services.h"
#include "game/Names.h"
#include "game/autoplay/ChunkTrial.h"
#include "game/level/ChunkCatalog.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <iostream>

namespace app {

namespace {

constexpr float kDelta = 1.0f / 120;
// Long enough for a starter and a tall chunk climbed with pauses; a chunk the player cannot
// get through in this time has failed it, and so has one that holds it this long without climbing.
constexpr double kTimeLimit = 100;
constexpr double kStuckLimit = 30;
// Frames, not seconds: at 120 frames a second this is a picture every half second.
constexpr long kFramesPerPicture = 60;

// The engine owns the controls once they are added; the reference returned is good only as long as
// the engine keeps that system.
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
    // A trial is about the chunk: each run starts at once, without the menu's steps.
    engine->addSystem(std::make_unique<QuickStartSystem>(false, false));
    engine::KeyboardControls& keys = addKeys(*engine);
    game::autoplay::ChunkTrial trial;
    std::string error;
    const bool loaded = loadFirstScene(*engine, o);
    // A trial is about the chunk: from the first scene straight to the game scene, no splash (the
    // SDK, answering at once, has asked for the splash; this asks again, for the game scene).
    if (loaded) engine->scenes().loadScene("Game");
    // The trial begins only when the first scene has loaded, as the test stops at the first
    // failure. Either failure gives "missing", on which runTrialChunk() ends the command.
    if (!loaded || !trial.begin(*engine, templateId, error)) {
        outcome.reason = "missing";
        // This early way out needs the same two steps as the normal end, or the services would
        // still be installed when another try starts.
        engine->shutdown();
        PkTools::Services::Uninstall();
        return outcome;
    }
    AutoplayInput player(*game::autoplay::AutoPlayer::policyNamed(o.autoplay));
    const platform::InputTarget target{
        engine->input(), &keys, false, [&](bool p) { engine->pause(p); }, {}, {}};
    const long frames = std::lround(kTimeLimit / kDelta);
    using State = game::autoplay::ChunkTrial::State;
    // Below any height, so the first position seen becomes the best one and starts the stuck
    // clock.
    float best = -INFINITY;
    long bestAt = 0;
    bool stuck = false;
    ScenePictures pictures(*engine, o.pictures);
    const auto picture = [&](long f) {
        // Padded with zeros so that names sort by time: seed 3 at frame 60 gives "seed3-000.50".
        pictures.take(fmt::format("seed{0}-{1:06.2f}", seed, static_cast<double>(f) * kDelta));
    };
    for (long f = 0; f < frames && !engine->quitRequested() && !stuck; ++f) {
        // The order matters: the input's new frame is opened first, then the player's presses go
        // in, then the frame runs on them, and only after that is the trial judged on the result.
        engine->input().beginFrame();
        player.feed(*engine, target);
        engine->frame(kDelta);
        if (f % kFramesPerPicture == 0) picture(f);
        const State s = trial.update(*engine);
        if (s == State::Passed || s == State::Failed) {
            // The deciding frame is drawn whatever its number. When it is also a multiple of
            // kFramesPerPicture, the same name is used a second time.
            picture(f);
            break;
        }
        // Only a gain of more than 0.1 over the best height counts as climbing, so hopping on the
        // spot does not reset the clock. Slow progress still adds up, because best stays put until
        // then: from 5.0, a height of 5.05 changes nothing and 5.2 does.
        if (const engine::GameObject* chicken = engine->world().findWithTag(game::tags::Player))
            if (chicken->transform().position().y > best + 0.1f) {
                best = chicken->transform().position().y;
                bestAt = f;
            }
        // 30 seconds are 3600 frames, so the try ends once more than that many have passed since
        // bestAt.
        stuck = f - bestAt > std::lround(kStuckLimit / kDelta);
    }
    outcome.passed = trial.state() == State::Passed;
    // The trial's own verdict comes before the limits. "time" is what remains, be it that the
    // frames ran out or that the engine was asked to quit.
    outcome.reason = outcome.passed                   ? "passed"
                     : trial.state() == State::Failed ? trial.reason()
                     : stuck                          ? "stuck"
                                                      : "time";
    outcome.gameSeconds = std::round(engine->time().timeAsDouble() * 10) / 10;
    // The engine goes first, since its shutdown hooks still use the framework services.
    engine->shutdown();
    PkTools::Services::Uninstall();
    return outcome;
}

// The chunks a run can meet: every group the level places (not the unused or development ones).
std::vector<std::string> listedChunks(const AssetPaths& assets) {
    // Ids keep the order in which the groups first name them, and one that stands in several
    // groups is listed, and so tried, once.
    engine::AssetDatabase db(assets.assets);
    std::vector<std::string> ids;
    for (const game::ChunkGroup& group : game::ChunkCatalog::read(db).groups)
        if (group.placed)
            for (const std::string& id : group.ids)
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

int runTrialChunk(const AppOptions& options, const AssetPaths& assets,
                  const std::vector<std::string>& templates, std::ostream& out) {
    std::vector<std::string> ids = templates;
    // "all" is a keyword only when it stands alone; next to other names it is taken as a template
    // id.
    if (ids.size() == 1 && ids[0] == "all") ids = listedChunks(assets);
    if (ids.empty()) {
        std::cerr << "eggclimb: the level fixtures list no chunk templates\n";
        return 2;
    }
    const std::string player = options.autoplay.empty() ? "honest" : options.autoplay;
    std::vector<std::pair<std::string, int>> table;
    for (const std::string& id : ids) {
        int passed = 0;
        for (int seed = 1; seed <= options.seeds; ++seed) {
            const TrialOutcome o = tryChunk(options, assets, id, static_cast<std::uint32_t>(seed));
            // One unknown template ends the whole command without the table, though the lines of
            // earlier tries are already out.
            if (o.reason == "missing") {
                std::cerr << "eggclimb: no chunk template " << id << " (see the log)\n";
                return 2;
            }
            out << id << " seed " << seed << ": " << o.reason << " after " << o.gameSeconds << " s\n";
            if (o.passed) ++passed;
        }
        table.emplace_back(id, passed);
    }
    out << "pass rates with the " << player << " player over seeds 1-" << options.seeds << ":\n";
    bool allPassed = true;
    for (const auto& [id, passed] : table) {
        out << "  " << id << ": " << passed << "/" << options.seeds << " ("
            << std::lround(100.0 * passed / options.seeds) << " %)" << (passed == 0 ? "  never passed" : "")
            << '\n';
        // A single pass is enough for a chunk: 1 of 20 still leaves the exit code at 0, while 0 of
        // 20 makes it 1.
        if (passed == 0) allPassed = false;
    }
    return allPassed ? 0 : 1;
}

} // namespace app
