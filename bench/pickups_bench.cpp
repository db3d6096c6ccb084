// The busiest level frame of bench/level_bench.cpp (three hard forest chunks around the chicken,
// every saw, mask and acorn spawner released for 12 s and then held, so their hazards keep moving,
// and a column of 200 eggs) with 60 pickups alive: the chunks' own, topped up with coins a little
// above the chicken. The same frame with every pickup removed shows what they cost.
//
// Goal: at most 83 µs a frame with the 60 pickups.
#include "engine/core/Engine.h"
#include "engine/log/LogSetup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/GameEngineBuilder.h"
#include "game/hazards/AcornManager.h"
#include "game/hazards/MaskSpawner.h"
#include "game/hazards/SawSpawner.h"
#include "game/pickups/Collectables.h"
#include "game/run/Game.h"
#include "game/run/Jump.h"

#include "bench/GameBench.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using benchsupport::benchDirectory;
using benchsupport::climbOnEggs;
using benchsupport::frames;
using benchsupport::kFrame;
constexpr int kPickups = 60;
constexpr const char* kHardChunks[] = {"templates/chunks/forest/Hard1", "templates/chunks/forest/Hard2",
                                       "templates/chunks/forest/Hard6"};

// Lines go to the rotating log file as in the game, written by its worker thread.
struct GameLog {
    GameLog() {
        engine::log::LogSetup::Settings settings;
        settings.dataDir = benchDirectory("pickups");
        engine::log::LogSetup::configure(settings);
    }
    ~GameLog() { engine::log::LogSetup::shutdown(); }
};

template <typename Spawner> void release(engine::Engine& e, bool hold) {
    for (engine::GameObject* o : e.world().allObjects())
        if (auto* s = o->getComponent<Spawner>()) {
            if (hold)
                s->CanSpawn = false;
            else
                s->Warning();
        }
}

int alivePickups(engine::Engine& e) {
    int n = 0;
    for (game::Collectables* c : e.world().findObjectsOfType<game::Collectables>())
        n += c->canPick && !c->gameObject().isDestroyed();
    return n;
}

// The level benchmark's scene; `pickups` false removes every pickup before the measurement.
std::unique_ptr<engine::Engine> busiestLevel(bool pickups) {
    auto e =
        game::GameEngineBuilder(EGGCLIMB_SOURCE_ASSETS).dataDir(benchDirectory("pickups")).seed(5).build();
    climbOnEggs(*e, 200);
    engine::GameObject* chicken = e->world().findWithTag("Player");
    const float y = chicken->transform().position().y;
    float base = y - 8;
    for (const char* id : kHardChunks) {
        if (const engine::Template* t = e->assets().findTemplate(id)) e->instantiate(*t, {0, base, 0});
        base += 16;
    }
    frames(*e, 2);
    release<game::SawSpawner>(*e, false);
    release<game::MaskSpawner>(*e, false);
    release<game::AcornManager>(*e, false);
    frames(*e, 120 * 12);
    release<game::SawSpawner>(*e, true);
    release<game::MaskSpawner>(*e, true);
    release<game::AcornManager>(*e, true);
    // Coins a little above the chicken, until 60 pickups are alive.
    const engine::Template& coin = *e->assets().findTemplate("templates/pickups/Coin");
    for (int i = alivePickups(*e); i < kPickups; ++i)
        e->instantiate(
            coin, {-2.0f + 0.5f * static_cast<float>(i % 9), y + 2 + 0.6f * static_cast<float>(i / 9), 0});
    if (!pickups)
        for (game::Collectables* c : e->world().findObjectsOfType<game::Collectables>())
            e->world().destroy(c->gameObject());
    frames(*e, 1);
    return e;
}

void frame(benchmark::State& state, bool pickups) {
    const GameLog log;
    auto e = busiestLevel(pickups);
    for (auto _ : state) {
        e->input().beginFrame();
        e->frame(kFrame);
    }
    state.counters["pickups"] = alivePickups(*e);
    state.counters["hazardBoxes"] = static_cast<double>(e->world().findAllWithTag("Hazard").size());
    e->shutdown();
    game::Game::resetApplicationState();
}

void busiestLevelFrameWith60Pickups(benchmark::State& state) {
    frame(state, true);
}
BENCHMARK(busiestLevelFrameWith60Pickups)->Unit(benchmark::kMicrosecond);

void busiestLevelFrameWithoutPickups(benchmark::State& state) {
    frame(state, false);
}
BENCHMARK(busiestLevelFrameWithoutPickups)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(benchDirectory("pickups"));
    return 0;
}
