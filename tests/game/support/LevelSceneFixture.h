#pragma once
// A small level scene for the chunk and hazard tests: the sequencer, its zone and spawn point,
// the displays the level and hazards look up by name, and a chicken moved by the test. Reads
// the fixture asset root under tests/game/data/level.
#include "engine/animation/Animator.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/physics/Collider2D.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace game::testsupport {

// The fixture asset root next to the game tests.
inline std::filesystem::path levelAssets() {
    return std::filesystem::path(EGGCLIMB_TEST_DATA) / ".." / "game" / "data" / "level";
}

class LevelSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetRunState();
        e->random().seed(7);
        e->scenes().setBuildList({"scenes/Level"});
        ASSERT_TRUE(e->scenes().loadNow(0));
    }
    void TearDown() override {
        e->shutdown();
        resetRunState();
    }

    engine::GameObject& named(const char* name) const { return namedObject(*e, name); }
    template <class T> T& component(const char* object) const { return componentOn<T>(*e, object); }
    engine::Collider2D& chickenCollider() const { return component<engine::Collider2D>("Chicken"); }
    // The state a display's animator shows after the last frame.
    static std::string stateOf(const engine::GameObject& display) {
        const auto* animator = display.getComponent<engine::Animator>();
        return animator ? std::string(animator->currentState().name) : std::string("(no animator)");
    }
    std::string stateOf(const char* display) const { return stateOf(named(display)); }

    engine::testsupport::ScratchDirectory data;
    std::unique_ptr<engine::Engine> e = makeGameEngine(data.path(), levelAssets());
};

} // namespace game::testsupport
