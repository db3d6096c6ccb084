// One physics step with a column of 200 eggs (fixed rotation, so it stands) and kinematic trigger
// zones sweeping across it. Such a tall column never falls asleep: this is the solver's worst case.
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace engine;
using namespace engine::physics;

constexpr int eggCount = 200;
constexpr float eggHalf = 0.25f;
constexpr float step = 1.0f / 60.0f;

struct Scene {
    PhysicsWorld world;
    BodyId topEgg;
    std::vector<BodyId> triggers;

    explicit Scene(int triggerCount) {
        const BodyId ground = world.createBody(1, BodyType::Static, {0.0f, -0.5f});
        world.addBox(ground, {3.0f, 0.5f});
        for (int i = 0; i < eggCount; ++i) {
            topEgg = world.createBody(100 + static_cast<std::uint64_t>(i), BodyType::Dynamic,
                                      {0.0f, eggHalf + 2.0f * eggHalf * static_cast<float>(i)});
            world.addBox(topEgg, {eggHalf, eggHalf});
            world.setFixedRotation(topEgg, true);
        }
        ColliderSettings zone;
        zone.isTrigger = true;
        for (int i = 0; i < triggerCount; ++i) {
            const float y =
                2.0f * eggHalf * eggCount * static_cast<float>(i) / static_cast<float>(triggerCount);
            const BodyId t = world.createBody(1000 + static_cast<std::uint64_t>(i), BodyType::Kinematic,
                                              {-3.0f + 0.12f * static_cast<float>(i % 50), y});
            world.addBox(t, {0.5f, 0.5f}, {}, zone);
            world.setLinearVelocity(t, {i % 2 == 0 ? 2.0f : -2.0f, 0.0f});
            triggers.push_back(t);
        }
    }

    // Turns the zones around at the edges of the playfield, as patrol code would.
    void bounceTriggers() {
        for (const BodyId t : triggers) {
            const Vec2 v = world.linearVelocity(t);
            const float x = world.pose(t).position.x;
            if ((x > 3.0f && v.x > 0.0f) || (x < -3.0f && v.x < 0.0f))
                world.setLinearVelocity(t, {-v.x, v.y});
        }
    }
};

void BM_EggColumnStep(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i)
        scene.world.step(step); // let the column settle
    scene.world.takeEvents();

    std::size_t events = 0;
    for (auto _ : state) {
        scene.world.step(step);
        events += scene.world.takeEvents().size();
        scene.bounceTriggers();
    }
    // About 99.75 while the column stands; the solver squeezes a column this tall somewhat.
    state.counters["topEggY"] = scene.world.pose(scene.topEgg).position.y;
    state.counters["events/step"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_EggColumnStep)->ArgName("triggers")->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
