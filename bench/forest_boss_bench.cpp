// The forest boss's fight at its busiest: the arena around a column of 200 eggs, the intro
// over, the boss shooting and every one of its five volleys in the air twice over, kept flying
// for the whole measurement. Goal: at most 83 µs for one simulated frame.
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/GameEngineBuilder.h"
#include "game/bosses/firstBoss.h"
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

std::unique_ptr<engine::Engine> busiestFight(int& spits) {
    auto e = game::GameEngineBuilder(EGGCLIMB_SOURCE_ASSETS).dataDir(benchDirectory("forest-boss")).build();
    climbOnEggs(*e, 200);
    engine::GameObject* chicken = e->world().findWithTag("Player");
    const engine::Vec3 at = chicken->transform().position();
    const engine::Template* arena = e->assets().findTemplate("templates/chunks/boss/BossForest");
    engine::GameObject* root = e->instantiate(*arena, {0, at.y - 2.5f, 0});
    frames(*e, 1);
    root->transform()
        .find("BossIntro")
        ->gameObject()
        .getComponent<game::firstBoss>()
        ->onTriggerEnter(*chicken->getComponent<engine::Collider2D>());
    game::Game::isInvulnerability = true; // the chicken stands in the volleys throughout
    frames(*e, 120 * 6);
    auto* st = root->transform().find("BossHolder/Boss")->gameObject().getComponent<game::shooting>();
    for (int i = 0; i < 10; ++i)
        st->threeShot();
    frames(*e, 1);
    spits = 0;
    for (auto* p : e->world().findObjectsOfType<game::projectile>()) {
        p->timer = -1e6f;
        ++spits;
    }
    return e;
}

void busiestForestBossFrame(benchmark::State& state) {
    int spits = 0;
    auto e = busiestFight(spits);
    for (auto _ : state) {
        e->input().beginFrame();
        e->frame(kFrame);
    }
    state.counters["spits"] = spits;
    state.counters["eggObjects"] = static_cast<double>(e->world().findAllWithTag("Egg").size());
    state.counters["locked"] = game::Game::isLocked ? 1 : 0;
    e->shutdown();
}
BENCHMARK(busiestForestBossFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
