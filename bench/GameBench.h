#pragma once
// What the game's benchmarks share: frames at the game's fixed step, a data folder per process,
// and the game scene with the chicken standing on a column of eggs, the start of every "busiest
// frame" the benchmarks measure.
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/GameEngineBuilder.h"
#include "game/run/Game.h"
#include "game/run/Jump.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace benchsupport {

inline constexpr float kFrame = 1.0f / 120.0f;

inline void frames(engine::Engine& e, int n) {
    for (int i = 0; i < n; ++i) {
        e.input().beginFrame();
        e.frame(kFrame);
    }
}

inline std::filesystem::path benchDirectory(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("eggclimb-" + name + "-bench-" + std::to_string(::getpid()));
}

// The game scene, the run started, the chicken on `eggs` eggs.
inline void climbOnEggs(engine::Engine& e, int eggs) {
    e.scenes().setBuildList({"scenes/Game"});
    e.scenes().loadNow(0);
    game::Game::started = true;
    frames(e, 2);
    auto* jump = e.world().findWithTag("Player")->getComponent<game::Jump>();
    for (int i = 0; i < eggs; ++i) {
        jump->Hatch();
        jump->eggGains();
        game::Game::newEggs = 0;
        frames(e, 4);
    }
}

} // namespace benchsupport
