#pragma once
// What the game's tests share: the run state put back as at application start, and the
// engine as the game builds it (framework included), reading the game's own assets.
#include "engine/core/Engine.h"
#include "engine/scene/World.h"
#include "game/GameEngineBuilder.h"
#include "game/run/Game.h"
#include "game/run/backgroundScroller.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace game::testsupport {

inline void resetRunState() {
    Game::resetApplicationState();
    backgroundScroller::WorldNumber = 0;
}

// The engine as the game runs it; `dataDir` empty stores nothing.
inline std::unique_ptr<engine::Engine>
makeGameEngine(const std::filesystem::path& dataDir = {},
               const std::filesystem::path& assets = EGGCLIMB_SOURCE_ASSETS) {
    return GameEngineBuilder(assets).dataDir(dataDir).build();
}

// The active object of that name, or a test failure (thrown, so a fixture helper can return a reference).
inline engine::GameObject& namedObject(engine::Engine& e, const char* name) {
    engine::GameObject* o = e.world().find(name);
    if (!o) throw std::runtime_error(std::string("no object ") + name);
    return *o;
}

template <class T> T& componentOn(engine::Engine& e, const char* object) {
    T* c = namedObject(e, object).getComponent<T>();
    if (!c) throw std::runtime_error(std::string("no component on ") + object);
    return *c;
}

constexpr float kFrame = 1.0f / 120.0f;

inline void runFrames(engine::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) {
        e.input().beginFrame();
        e.frame(kFrame);
    }
}

} // namespace game::testsupport
