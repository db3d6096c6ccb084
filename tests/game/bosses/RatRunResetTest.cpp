// A death in the middle of the rat's fight followed by a restart, on the game scene with the real
// arena: the next run starts with no flag, zoom, slow motion or raised aim of the fight left.
#include "engine/render/Camera.h"
#include "game/bosses/RatActivator.h"
#include "game/bosses/RatCamera.h"
#include "game/bosses/RatFinisher.h"
#include "game/death/DeathSceneFixture.h"
#include "game/run/CameraFollow.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testsupport::DeathButtons;

// The parameter names the moment of death, "lock-on" or "finale"; the rest of the test is the same
// for both.
class RatRunResetTest : public testsupport::DeathSceneFixture,
                        public ::testing::WithParamInterface<const char*> {
protected:
    engine::GameObject& arena() {
        const engine::Template* t = e->assets().findTemplate("templates/chunks/boss/SemiBossCity");
        engine::GameObject* o = t ? e->instantiate(*t, {0, 30, 0}) : nullptr;
        // Returning a reference leaves no way to report a missing template, so the helper throws
        // and the test fails there.
        if (!o) throw std::runtime_error("no SemiBossCity");
        return *o;
    }
    // The path is relative to `root`, as in "Rat/Top"; the object and its component must exist.
    template <class T> T& in(engine::GameObject& root, const char* path) {
        return *root.transform().find(path)->gameObject().template getComponent<T>();
    }
    engine::Collider2D& thing(const char* tag) {
        engine::GameObject& o = e->world().createObject("Thing");
        o.setTag(tag);
        return o.addComponent<engine::BoxCollider2D>();
    }
    CameraFollow& follow() { return *named("Camera").getComponent<CameraFollow>(); }
    engine::Camera& camera() { return *named("Camera").getComponent<engine::Camera>(); }
};

TEST_P(RatRunResetTest, ADeathAndARestartLeaveNothingOfTheFight) {
    start();
    engine::GameObject& a = arena();
    engine::Collider2D& body = *e->world().findWithTag("Player")->getComponent<engine::Collider2D>();
    // Triggers are called directly, so the chicken need not travel to the arena. Both moments
    // start from the woken rat.
    in<RatActivator>(a, "RatActivator").onTriggerEnter(body);
    const std::string moment = GetParam();
    if (moment == "lock-on") {
        in<RatCamera>(a, "RatCamera").onTriggerEnter(body);
        seconds(0.5f);
        // The ASSERTs prove that the fight really set these flags; without them the checks after
        // the restart could pass on a fight that never began.
        ASSERT_TRUE(Game::paused && Game::onCinematic);
    } else {
        in<RatFinisher>(a, "Rat/Top").onTriggerEnter(thing("RatEnemy"));
        // One real second at the slowed speed is 0.8 s of game time, well inside the 2.5 s finale.
        seconds(1);
        ASSERT_TRUE(Game::cantHatch && Game::isLocked);
        ASSERT_FLOAT_EQ(e->time().timeScale(), CameraFollow::killTimeScale);
    }
    ASSERT_EQ(follow().offset, (engine::Vec3{0, 4, 0}));
    die();
    // Set after the death, so that it is left to the give-up and restart steps to clear it.
    Game::isInvulnerability = true; // a blink window the fight left open
    tap(DeathButtons::giveUp);
    seconds(1.5f);
    tap(DeathButtons::restart);
    seconds(0.5f);
    EXPECT_FALSE(Game::paused);
    EXPECT_FALSE(Game::onCinematic);
    EXPECT_FALSE(Game::isLocked);
    EXPECT_FALSE(Game::cantHatch);
    EXPECT_FALSE(Game::isInvulnerability);
    EXPECT_FLOAT_EQ(e->time().timeScale(), 1);
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 6);
    EXPECT_EQ(follow().offset, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(e->world().find("SemiBossCity"), nullptr);
}

// Test names may not contain a hyphen, so "lock-on" is given as LockOn.
INSTANTIATE_TEST_SUITE_P(Moments, RatRunResetTest, ::testing::Values("lock-on", "finale"),
                         [](const auto& info) {
                             return std::string(info.param) == "lock-on" ? "LockOn" : "Finale";
                         });

} // namespace
} // namespace game
