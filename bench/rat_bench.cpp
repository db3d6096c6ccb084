// One frame of the city rat's fight at its busiest: the arena around a column of 200 eggs, the
// rat awake over the chicken with its three balloons, firing every quarter second (a dozen shots
// in flight), and all three lasers in their burning cycle. Goal: at most 83 µs.
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/GameEngineBuilder.h"
#include "game/bosses/RatManager.h"
#include "game/hazards/projectile.h"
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

std::unique_ptr<engine::Engine> busiestRatFight(int& lasers) {
    auto e = game::GameEngineBuilder(EGGCLIMB_SOURCE_ASSETS).dataDir(benchDirectory("rat")).build();
    climbOnEggs(*e, 200);
    engine::GameObject* chicken = e->world().findWithTag("Player");
    // The shots aim at the chicken; it must stay alive for the measurement.
    game::Game::isInvulnerability = true;
    const float y = chicken->transform().position().y;
    const engine::Template* t = e->assets().findTemplate("templates/chunks/boss/SemiBossCity");
    engine::GameObject* arena = e->instantiate(*t, {0, y - 8, 0});
    frames(*e, 2);
    engine::GameObject* rat =
        arena->transform().find("Rat") ? &arena->transform().find("Rat")->gameObject() : nullptr;
    auto* manager = rat->getComponent<game::RatManager>();
    manager->CanStart = true;
    manager->ShootDelay = 0.25f;
    for (std::size_t i = 0; i < arena->transform().childCount(); ++i)
        if (auto* a = arena->transform().child(i)->gameObject().getComponent<engine::Animator>();
            a && a->controller.id == "animations/RatLaser") {
            a->setTrigger("Enter");
            ++lasers;
        }
    frames(*e, 120 * 4);
    return e;
}

void busiestRatFightFrame(benchmark::State& state) {
    int lasers = 0;
    auto e = busiestRatFight(lasers);
    for (auto _ : state) {
        e->input().beginFrame();
        e->frame(kFrame);
    }
    state.counters["lasers"] = lasers;
    state.counters["shots"] = static_cast<double>(e->world().findObjectsOfType<game::projectile>().size());
    state.counters["eggObjects"] = static_cast<double>(e->world().findAllWithTag("Egg").size());
    e->shutdown();
}
BENCHMARK(busiestRatFightFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(benchDirectory("rat"));
    return 0;
}
