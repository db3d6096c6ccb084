// A frame of 500 objects with 3 components each that look up objects by tag every
// frame, plus 4 log lines per frame. Reports the time per frame and the heap
// allocations of a steady frame (goal: 50 us, none).
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/log/LogSetup.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {
// Atomic because the operator new below serves every thread of the program, so two threads may
// count at once.
std::atomic<long> gAllocations{0};
}

// Replaces the global operator new for the whole program, so allocations inside standard
// containers are counted too. The default array form ends up here as well; direct malloc calls and
// over-aligned new do not.
void* operator new(std::size_t n) {
    ++gAllocations;
    // malloc(0) may return null, which would pass for a failed allocation, so a request for zero
    // bytes becomes one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may pick this sized form instead, so it must release malloc's memory in the same
// way.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

class Seeker : public Component {
public:
    // Kept between frames so its capacity can be reused; a local vector would have to allocate
    // again in each update.
    std::vector<GameObject*> found;
    int seen = 0;
    void onUpdate() override {
        world().findAllWithTag("Egg", found);
        if (GameObject* p = world().findWithTag("Player")) seen += p->activeSelf();
    }
};

class Mover : public Component {
public:
    void onUpdate() override {
        Vec3 p = transform().localPosition();
        p.x += 0.001f;
        transform().setLocalPosition(p);
    }
};

class Watcher : public Component {
public:
    int frames = 0;
    void onLateUpdate() override { ++frames; }
};

void BM_EngineFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "eggclimb-bench-log";
    log::LogSetup::configure(dir, false);
    Engine engine;
    engine.world().createObject("chicken").setTag("Player");
    for (int i = 0; i < 500; ++i) {
        GameObject& o = engine.world().createObject("o");
        // Indices 0, 10, ... 490 become eggs: 50 of the 500 objects.
        o.setTag(i % 10 == 0 ? "Egg" : "Untagged");
        o.addComponent<Seeker>();
        o.addComponent<Mover>();
        o.addComponent<Watcher>();
    }
    for (int i = 0; i < 3; ++i)
        engine.frame(1.0f / 120); // warm up: starts, vector capacities
    long allocationsBefore = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine.frame(1.0f / 120);
        log::info("Completed:{0}", "False");
        log::info("Game.howTutorial:{0}", 3);
        log::info("Game.isCrow:{0}", "False");
        log::info("下蛋");
        ++frames;
    }
    // Read before the counters below are filled, because adding entries to that map allocates.
    const long allocations = gAllocations.load() - allocationsBefore;
    state.counters["components"] = 1500;
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0;
    log::LogSetup::shutdown();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
