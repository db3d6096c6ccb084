// The busiest level frame with the pickups alive: the game scene after 200 eggs, three hard
// forest chunks around the chicken with every saw, mask and acorn section armed and moving, and
// 60 pickups alive (the chunks' own, topped up with coins). The same frame with the pickups
// removed shows what they cost.
//
// Goal: at most 83 µs a frame with the 60 pickups.
#include "engine/core/Engine.h"
#include "engine/log/LogSetup.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/GameEngineBuilder.h"
#include "game/death/chickenDeath.h"
#include "game/pickups/Collectables.h"
#include "game/run/Game.h"
#include "game/run/Jump.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 120.0f;
constexpr int kPickups = 60;

std::filesystem::path benchDirectory() {
    return std::filesystem::temp_directory_path() / ("eggclimb-pickups-bench-" + std::to_string(::getpid()));
}

struct GameLog {
    GameLog() {
        engine::log::LogSetup::Settings settings;
        settings.dataDir = benchDirectory();
        engine::log::LogSetup::configure(settings);
    }
    ~GameLog() { engine::log::LogSetup::shutdown(); }
};

void frames(engine::Engine& e, int n) {
    for (int i = 0; i < n; ++i) {
        e.input().beginFrame();
        e.frame(kFrame);
    }
}

int alivePickups(engine::Engine& e) {
    int n = 0;
    for (game::Collectables* c : e.world().findObjectsOfType<game::Collectables>())
        n += c->canPick && !c->gameObject().isDestroyed();
    return n;
}

// The climbed scene with the three chunks armed; `pickups` false removes every pickup.
std::unique_ptr<engine::Engine> busiestScene(bool pickups) {
    auto e = game::GameEngineBuilder(EGGCLIMB_SOURCE_ASSETS).dataDir(benchDirectory()).seed(5).build();
    e->scenes().setBuildList({"scenes/Game"});
    e->scenes().loadNow(0);
    game::Game::started = true;
    frames(*e, 2);
    engine::GameObject& chicken = *e->world().findWithTag("Player");
    game::Jump* jump = chicken.getComponent<game::Jump>();
    for (int i = 0; i < 200; ++i) {
        jump->Hatch();
        jump->eggGains();
        frames(*e, 4);
    }
    // Hits do nothing, so the run goes on while the hazards move through the chicken.
    game::Game::DelayForHit = true;
    const float y = chicken.transform().position().y;
    engine::Transform* level = &e->world().find("Level")->transform();
    const std::array<const char*, 3> chunks{"templates/chunks/forest/Hard2", "templates/chunks/forest/Hard3",
                                            "templates/chunks/forest/Hard1"};
    engine::Collider2D& body = *chicken.getComponent<engine::Collider2D>();
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        engine::GameObject* chunk = e->instantiate(*e->assets().findTemplate(chunks[i]),
                                                   {0, y - 4 + 16.0f * static_cast<float>(i), 0}, {}, level);
        frames(*e, 1);
        // Every section of the chunk starts, as if the chicken had climbed through its zones.
        std::vector<engine::GameObject*> all{chunk};
        for (std::size_t k = 0; k < all.size(); ++k)
            for (engine::Transform* child : all[k]->transform().children())
                all.push_back(&child->gameObject());
        for (engine::GameObject* o : all)
            if (o->name().find("Zone") != std::string::npos)
                for (const auto& c : o->components())
                    c->onTriggerEnter(body);
    }
    const engine::Template& coin = *e->assets().findTemplate("templates/pickups/Coin");
    for (int i = alivePickups(*e); i < kPickups; ++i)
        e->instantiate(
            coin, {-2.0f + 0.5f * static_cast<float>(i % 9), y + 20 + 0.6f * static_cast<float>(i / 9), 0},
            {}, level);
    frames(*e, 600); // five seconds: the paths fill up
    if (!pickups)
        for (game::Collectables* c : e->world().findObjectsOfType<game::Collectables>())
            e->world().destroy(c->gameObject());
    frames(*e, 1);
    return e;
}

void frame(benchmark::State& state, bool pickups) {
    const GameLog log;
    auto e = busiestScene(pickups);
    for (auto _ : state) {
        e->input().beginFrame();
        e->frame(kFrame);
    }
    state.counters["pickups"] = alivePickups(*e);
    state.counters["hazards"] = static_cast<double>(e->world().findAllWithTag("Hazard").size());
    e->shutdown();
    game::Game::resetApplicationState();
}

void busiestLevelFrameWith60Pickups(benchmark::State& state) {
    frame(state, true);
}
// A fixed length: the spawners keep adding hazards, so the frames get busier as they go.
BENCHMARK(busiestLevelFrameWith60Pickups)->Unit(benchmark::kMicrosecond)->Iterations(1200);

void busiestLevelFrameWithoutPickups(benchmark::State& state) {
    frame(state, false);
}
BENCHMARK(busiestLevelFrameWithoutPickups)->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(benchDirectory());
    return 0;
}
