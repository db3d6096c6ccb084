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
        chicken = e->world().findWithTag("Player");
        ASSERT_NE(chicken, nullptr);
    }
    void TearDown() override {
        e->shutdown();
        resetRunState();
    }

    engine::GameObject& named(const char* name) const {
        engine::GameObject* o = e->world().find(name);
        if (!o) throw std::runtime_error(std::string("no object ") + name);
        return *o;
    }
    template <class T> T& component(const char* object) const {
        T* c = named(object).getComponent<T>();
        if (!c) throw std::runtime_error(std::string("no component on ") + object);
        return *c;
    }

    engine::testsupport::ScratchDirectory data;
    std::unique_ptr<engine::Engine> e = makeGameEngine(data.path());
    engine::GameObject* chicken = nullptr;
};

} // namespace game::testsupport
