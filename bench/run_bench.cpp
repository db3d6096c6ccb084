// The run core's per-frame cost and the save write.
//
// Goals: one frame of the game scene with 200 eggs laid at most 30 µs of simulation, with the
// per-frame tag lookups and log lines (into the game's log file) included; a save at most 20 µs of
// main-thread time (the file write and its flush run on the writer thread).
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/LogSetup.h"
#include "engine/scene/World.h"
#include "game/GameEngineBuilder.h"
#include "game/run/Game.h"
#include "game/run/Jump.h"
#include "game/save/SaveData.h"
#include "game/save/Savesystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 120.0f;

std::filesystem::path benchDirectory() {
    return std::filesystem::temp_directory_path() / ("eggclimb-run-bench-" + std::to_string(::getpid()));
}

// Lines go to the rotating log file as in the game, written by its worker thread.
struct GameLog {
    GameLog() {
        engine::log::LogSetup::Settings settings;
        settings.dataDir = benchDirectory();
        engine::log::LogSetup::configure(settings);
    }
    ~GameLog() { engine::log::LogSetup::shutdown(); }
};

std::unique_ptr<engine::Engine> makeEngine() {
    return game::GameEngineBuilder(EGGCLIMB_SOURCE_ASSETS).dataDir(benchDirectory()).build();
}

void frames(engine::Engine& e, int n) {
    for (int i = 0; i < n; ++i) {
        e.input().beginFrame();
        e.frame(kFrame);
    }
}

// A started run in which the chicken has laid `eggs` eggs the way the hatch does, with the
// camera following; `collapse` false keeps every egg in the column (the lookup's worst case).
std::unique_ptr<engine::Engine> climbedScene(int eggs, bool collapse) {
    auto e = makeEngine();
    e->scenes().setBuildList({"scenes/Game"});
    e->scenes().loadNow(0);
    game::Game::started = true;
    frames(*e, 2);
    game::Jump* jump = e->world().findWithTag("Player")->getComponent<game::Jump>();
    for (int i = 0; i < eggs; ++i) {
        jump->Hatch();
        jump->eggGains();
        if (!collapse) game::Game::newEggs = 0;
        frames(*e, 4);
    }
    frames(*e, 120);
    return e;
}

void runFrames(benchmark::State& state, bool collapse) {
    const GameLog log;
    auto e = climbedScene(200, collapse);
    for (auto _ : state) {
        e->input().beginFrame();
        e->frame(kFrame);
    }
    state.counters["eggObjects"] = static_cast<double>(e->world().findAllWithTag("Egg").size());
    e->shutdown();
}

void gameSceneFrameWith200EggsLaid(benchmark::State& state) {
    runFrames(state, true);
}
BENCHMARK(gameSceneFrameWith200EggsLaid)->Unit(benchmark::kMicrosecond);

void gameSceneFrameWith200EggsStanding(benchmark::State& state) {
    runFrames(state, false);
}
BENCHMARK(gameSceneFrameWith200EggsStanding)->Unit(benchmark::kMicrosecond);

// What a save costs the frame: mirror, log lines, encode and the hand-over to the writer thread,
// which meanwhile writes, flushes and renames the file (a newer record replaces one still waiting).
void saveOnTheMainThread(benchmark::State& state) {
    const GameLog log;
    auto e = makeEngine();
    std::filesystem::create_directories(benchDirectory());
    game::SaveData& save = e->world().createObject("SaveData").addComponent<game::SaveData>();
    game::Game::bestScore = 48210;
    game::Game::allCoins = 2304;
    for (auto _ : state) {
        save.save();
        e->files().report();
    }
    e->files().finish();
    state.counters["lastSaveOk"] = e->files().lastWritesOk().value_or(false) ? 1 : 0;
    e->shutdown();
}
BENCHMARK(saveOnTheMainThread)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(benchDirectory());
    return 0;
}
