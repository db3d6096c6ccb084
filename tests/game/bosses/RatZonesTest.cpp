// The zones of the rat's arena: waking the rat, the lock-on cinematic with its lasers, the aim
// reset, and the general camera zones.
#include "game/bosses/CameraToLocation.h"
#include "game/bosses/RatActivator.h"
#include "game/bosses/RatCamera.h"
#include "game/bosses/RatDeactivator.h"
#include "game/bosses/RatFightFixture.h"
#include "game/run/Game.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Zones are driven by calling their trigger handler directly, so each entry happens at a chosen
// moment without moving the chicken into a collider.
class RatZonesTest : public testsupport::RatFightFixture {
protected:
    // Builds an object holding a trigger box and then the zone component T. The reference belongs
    // to the engine's object, so it must not be used once the zone has destroyed itself.
    template <class T> T& zone(const char* name) {
        engine::GameObject& o = point(name, {0, 2, 0});
        o.addComponent<engine::BoxCollider2D>().isTrigger = true;
        return o.addComponent<T>();
    }
    void enter(engine::Component& z) { z.onTriggerEnter(chickenCollider()); }
    // The follower's current target, which tells who holds the camera: the chicken, an intro point
    // or a fixed point.
    engine::Transform* aim() { return follow().player.get(); }
};

TEST_F(RatZonesTest, TheActivatorWakesTheRatAndRaisesTheAimOnce) {
    RatManager& r = makeRat(1);
    auto& a = zone<RatActivator>("Wake");
    a.Rat = &r;
    enter(a);
    EXPECT_TRUE(r.CanStart);
    EXPECT_EQ(follow().offset, (engine::Vec3{0, 4, 0}));
    auto& d = zone<RatDeactivator>("Calm");
    enter(d);
    EXPECT_EQ(follow().offset, (engine::Vec3{0, 0, 0}));
    enter(a); // once each
    // An offset of 2 is neither the raised 4 nor the calm 0, so a deactivator that fired again
    // would show up as a 0 below.
    follow().offset = {0, 2, 0};
    enter(d);
    EXPECT_EQ(follow().offset, (engine::Vec3{0, 2, 0}));
}

// A foreign collider must also leave the zone unspent: CanTrigger stays true, so the chicken can
// still set it off later.
TEST_F(RatZonesTest, OnlyTheChickenSetsThemOff) {
    RatManager& r = makeRat(1);
    auto& a = zone<RatActivator>("Wake");
    a.Rat = &r;
    auto& c = zone<RatCamera>("Lock");
    a.onTriggerEnter(striker());
    c.onTriggerEnter(striker());
    EXPECT_FALSE(r.CanStart);
    EXPECT_TRUE(c.CanTrigger);
    EXPECT_FALSE(Game::paused);
}

TEST_F(RatZonesTest, TheLockOnGlidesToTheIntroThenHoldsTheFixedPointThenLetsGo) {
    auto& c = zone<RatCamera>("Lock");
    engine::Transform& intro = point("Intro", {0, 20, 0}).transform();
    engine::Transform& fixed = point("Fixed", {0, 30, 0}).transform();
    c.CameraIntroPosition = &intro;
    c.CameraFixedPosition = &fixed;
    engine::Animator& left = laser();
    engine::Animator& right = laser({3.375f, 14, 0});
    c.Laser = {&left, &right};
    // The zone destroys itself at the end of the lock, so its life is checked through this
    // reference, not through c.
    const engine::ObjectRef self(&c.gameObject());
    enter(c);
    // One moment of the sequence, in seconds since the entry. A null aim leaves the target
    // unchecked inside the loop.
    struct Row {
        float at;
        bool cinematic, paused, locked;
        engine::Transform* aim;
        bool zoneAlive;
    };
    // The moments sit on both sides of each change: the cinematic gives way to the lock between
    // 0.9 and 1.1, and the lock ends between 2.4 and 2.6.
    const Row rows[] = {
        {0.1f, true, true, false, &intro, true},     {0.9f, true, true, false, &intro, true},
        {1.1f, false, false, true, &fixed, true},    {2.4f, false, false, true, &fixed, true},
        {2.6f, false, false, false, nullptr, false},
    };
    float now = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at);
        // Times in the table are absolute, but play() advances by a span: the second row plays 0.9
        // - 0.1 = 0.8 seconds.
        play(row.at - now);
        now = row.at;
        EXPECT_EQ(Game::onCinematic, row.cinematic);
        EXPECT_EQ(Game::paused, row.paused);
        EXPECT_EQ(Game::isLocked, row.locked);
        EXPECT_EQ(alive(self), row.zoneAlive);
        if (row.aim) {
            EXPECT_EQ(aim(), row.aim);
        }
    }
    EXPECT_EQ(aim(), &chicken().transform()); // the follower took the chicken back
    EXPECT_EQ(left.currentState().name, "Cycle");
    EXPECT_EQ(right.currentState().name, "Cycle");
}

TEST_F(RatZonesTest, TheBeginZoneKeepsTheFixedPointAndTheExitZoneReleasesOnEveryEntry) {
    auto& begin = zone<CameraToLocation>("Begin");
    auto& exit = zone<CameraToLocation>("Exit");
    exit.BeginOrExit = false;
    engine::Transform& intro = point("Intro", {0, 20, 0}).transform();
    engine::Transform& fixed = point("Fixed", {0, 30, 0}).transform();
    begin.CameraIntroPosition = &intro;
    begin.CameraFixedPosition = &fixed;
    enter(begin);
    EXPECT_TRUE(Game::onCinematic && Game::paused);
    play(0.5f);
    EXPECT_EQ(aim(), &intro);
    play(0.6f);
    EXPECT_TRUE(Game::isLocked);
    EXPECT_FALSE(Game::onCinematic || Game::paused);
    // 6.1 seconds after the entry in all, well past the point where RatCamera would have let go,
    // and the fixed point still holds.
    play(5);
    EXPECT_EQ(aim(), &fixed);
    enter(begin); // fires once
    EXPECT_FALSE(Game::paused);
    for (int entry = 0; entry < 2; ++entry) {
        // The lock is raised by hand before each entry, so the second pass proves that the exit
        // zone works again and was not used up by the first.
        Game::isLocked = true;
        enter(exit);
        EXPECT_FALSE(Game::isLocked);
        EXPECT_TRUE(exit.CanTrigger);
    }
}

} // namespace
} // namespace game
