// The busiest level frame: three hard chunks alive around the chicken, every saw, mask and
// acorn spawner of them released for a while so their hazards move along their paths, and a
// column of 200 eggs. Goal: at most 83 µs for one simulated frame. The second case has a chunk
// with a shooter among the three, every shooter firing, and 30 shots in flight.
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/GameEngineBuilder.h"
#include "game/hazards/AcornManager.h"
#include "game/hazards/MaskSpawner.h"
#include "game/hazards/SawSpawner.h"
#include "game/hazards/petalShoot.h"
#include "game/hazards/projectile.h"
#include "game/hazards/shooting.h"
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
constexpr const char* kHardChunks[] = {"templates/chunks/forest/Hard1", "templates/chunks/forest/Hard2",
                                       "templates/chunks/forest/Hard6"};
constexpr const char* kShooterChunks[] = {"templates/chunks/forest/Hard1", "templates/chunks/forest/Hard3",
                                          "templates/chunks/forest/Hard4"};
constexpr int kShots = 30;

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

std::unique_ptr<engine::Engine> busiestLevel(int& hazards, const char* const (&chunks)[3] = kHardChunks) {
    auto e = game::GameEngineBuilder(EGGCLIMB_SOURCE_ASSETS).dataDir(benchDirectory("level")).build();
    climbOnEggs(*e, 200);
    engine::GameObject* chicken = e->world().findWithTag("Player");
    const float y = chicken->transform().position().y;
    float base = y - 8;
    for (const char* id : chunks) {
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

// Shots that stay in flight for the whole measurement, so their count holds: spits (they pass
// through everything) across the chunks at many heights, and petals that keep rising.
int keepShotsFlying(engine::Engine& e) {
    engine::GameObject* chicken = e.world().findWithTag("Player");
    const float y = chicken->transform().position().y;
    for (int i = 0; i < kShots; ++i) {
        const bool petal = i % 3 == 0;
        const engine::Template* t =
            e.assets().findTemplate(petal ? "templates/hazards/Petal" : "templates/hazards/Spit");
        const float x = i % 2 == 0 ? -3.0f : 3.0f;
        e.instantiate(*t, {x, y - 6 + 0.4f * static_cast<float>(i), 0}, {0, 0, x < 0 ? 0.0f : 180.0f});
    }
    frames(e, 1);
    int n = 0;
    for (auto* p : e.world().findObjectsOfType<game::projectile>()) {
        p->timer = -1e6f;
        ++n;
    }
    for (auto* p : e.world().findObjectsOfType<game::petalShoot>()) {
        p->timer = -1e6f;
        ++n;
    }
    return n;
}

void busiestLevelFrameWithShots(benchmark::State& state) {
    int hazards = 0;
    auto e = busiestLevel(hazards, kShooterChunks);
    int shooters = 0;
    for (auto* s : e->world().findObjectsOfType<game::shooting>()) {
        s->canShoot = true;
        ++shooters;
    }
    const int shots = keepShotsFlying(*e);
    for (auto _ : state) {
        e->input().beginFrame();
        e->frame(kFrame);
    }
    state.counters["hazardBoxes"] = hazards;
    state.counters["shooters"] = shooters;
    state.counters["shots"] = shots;
    state.counters["eggObjects"] = static_cast<double>(e->world().findAllWithTag("Egg").size());
    e->shutdown();
}
BENCHMARK(busiestLevelFrameWithShots)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
