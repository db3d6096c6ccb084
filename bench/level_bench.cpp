// The busiest level frame: three hard chunks alive around the chicken, every saw, mask and
// acorn spawner of them released for a while so their hazards move along their paths, and a
// column of 200 eggs. Goal: at most 83 µs for one simulated frame.
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/GameEngineBuilder.h"
#include "game/hazards/AcornManager.h"
#include "game/hazards/MaskSpawner.h"
#include "game/hazards/SawSpawner.h"
#include "game/run/Game.h"
#include "game/run/Jump.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 120.0f;
constexpr const char* kHardChunks[] = {"templates/chunks/forest/Hard1", "templates/chunks/forest/Hard2",
                                       "templates/chunks/forest/Hard6"};

void frames(engine::Engine& e, int n) {
    for (int i = 0; i < n; ++i) {
        e.input().beginFrame();
        e.frame(kFrame);
    }
}

// Releases every spawner, lets them fill their paths for `seconds`, then holds them so the
// count of hazards stays what it is while they keep moving.
template <typename Spawner> int release(engine::Engine& e, bool hold) {
    int n = 0;
    for (engine::GameObject* o : e.world().allObjects())
        if (auto* s = o->getComponent<Spawner>()) {
            if (hold)
                s->CanSpawn = false;
            else
                s->Warning();
            ++n;
        }
    return n;
}

std::unique_ptr<engine::Engine> busiestLevel(int& hazards) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("eggclimb-level-bench-" + std::to_string(::getpid()));
    auto e = game::GameEngineBuilder(EGGCLIMB_SOURCE_ASSETS).dataDir(dir).build();
    e->scenes().setBuildList({"scenes/Game"});
    e->scenes().loadNow(0);
    game::Game::started = true;
    frames(*e, 2);
    engine::GameObject* chicken = e->world().findWithTag("Player");
    auto* jump = chicken->getComponent<game::Jump>();
    for (int i = 0; i < 200; ++i) {
        jump->Hatch();
        jump->eggGains();
        game::Game::newEggs = 0;
        frames(*e, 4);
    }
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
    hazards = static_cast<int>(e->world().findAllWithTag("Hazard").size());
    return e;
}

void busiestLevelFrame(benchmark::State& state) {
    int hazards = 0;
    auto e = busiestLevel(hazards);
    for (auto _ : state) {
        e->input().beginFrame();
        e->frame(kFrame);
    }
    state.counters["hazardBoxes"] = hazards;
    state.counters["eggObjects"] = static_cast<double>(e->world().findAllWithTag("Egg").size());
    e->shutdown();
}
BENCHMARK(busiestLevelFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
