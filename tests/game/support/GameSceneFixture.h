#pragma once
// The game scene as the player gets it, loaded into a fresh engine with its own data folder.
#include "engine/files/ScratchDirectory.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

namespace game::testsupport {

class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetRunState();
        e->scenes().setBuildList({"scenes/Empty", "scenes/Game"});
        ASSERT_TRUE(e->scenes().loadNow(1));
        // The chicken of the remembered skin comes from the scene's creation step; a frame lets it settle.
        runFrames(*e, 1);
        chicken = e->world().findWithTag("Player");
        ASSERT_NE(chicken, nullptr);
    }
    void TearDown() override {
        e->shutdown();
        resetRunState();
    }

    engine::GameObject& named(const char* name) const { return namedObject(*e, name); }
    template <class T> T& component(const char* object) const { return componentOn<T>(*e, object); }

    engine::testsupport::ScratchDirectory data;
    std::unique_ptr<engine::Engine> e = makeGameEngine(data.path());
    engine::GameObject* chicken = nullptr;
};

} // namespace game::testsupport
