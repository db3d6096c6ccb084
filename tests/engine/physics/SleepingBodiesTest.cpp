// Box2D lets resting bodies sleep and reports nothing for a sleeping pair; code that teleports,
// destroys or switches things must still be seen.
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine::physics {
namespace {

using testing::countEvents;
using testing::stepFor;
using Kind = ContactEvent::Kind;

// Starts each test with an egg already asleep on the ground and an empty event list. Owner 1 is
// the ground and owner 2 the egg, so tests give their own bodies owner 3.
class SleepingBodies : public ::testing::Test {
protected:
    void SetUp() override {
        ground = world.createBody(1, BodyType::Static, {0.0f, -0.5f});
        floor = world.addBox(ground, {3.0f, 0.5f});
        // The ground's top is at y = 0 and the egg's half height is 0.5, so it starts in place and
        // has no fall to settle from.
        egg = world.createBody(2, BodyType::Dynamic, {0.0f, 0.5f});
        world.addBox(egg, {0.5f, 0.5f});
        stepFor(world, 2.0f);
        // A fatal failure here makes GoogleTest skip the test body, which would prove nothing with
        // an egg still awake.
        ASSERT_FALSE(world.isAwake(egg)) << "the resting egg should have fallen asleep";
        // Throws away the egg's landing on the ground, which would otherwise be counted as a begin
        // by the tests.
        world.takeEvents();
    }

    PhysicsWorld world;
    BodyId ground, egg;
    ColliderId floor;
};

class TeleportedZone : public SleepingBodies, public ::testing::WithParamInterface<BodyType> {};

TEST_P(TeleportedZone, OntoASleepingBodyStillBegins) {
    const BodyId zone = world.createBody(3, GetParam(), {10.0f, 10.0f});
    world.addBox(zone, {1.0f, 1.0f}, {}, testing::trigger());
    world.step(testing::stepSeconds);
    ASSERT_TRUE(world.takeEvents().empty());

    // The zone now spans y from -0.5 to 1.5 and covers the ground's top as well as the egg. A
    // kinematic zone may therefore begin with the ground too, which is why the count below is
    // limited to owners 2 and 3.
    world.setTransform(zone, {0.0f, 0.5f}, 0.0f);
    world.step(testing::stepSeconds);
    const auto events = world.events();
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(),
                      [](const ContactEvent& e) { return e.kind == Kind::Begin && testing::joins(e, 2, 3); }),
        1);
}

INSTANTIATE_TEST_SUITE_P(ZoneTypes, TeleportedZone, ::testing::Values(BodyType::Static, BodyType::Kinematic),
                         [](const ::testing::TestParamInfo<BodyType>& info) {
                             return info.param == BodyType::Static ? "Static" : "Kinematic";
                         });

TEST_F(SleepingBodies, TeleportedSleeperEntersAZone) {
    const BodyId zone = world.createBody(3, BodyType::Static, {10.0f, 0.5f});
    world.addBox(zone, {1.0f, 1.0f}, {}, testing::trigger());
    world.step(testing::stepSeconds);
    world.takeEvents();

    world.setTransform(egg, {10.0f, 0.5f}, 0.0f);
    // Checked before the step: the teleport itself wakes the egg.
    EXPECT_TRUE(world.isAwake(egg));
    world.step(testing::stepSeconds);
    EXPECT_EQ(countEvents(world.events(), Kind::Begin, true), 1u);
}

TEST_F(SleepingBodies, StaticBlockTeleportedOntoASleeperCollides) {
    const BodyId block = world.createBody(3, BodyType::Static, {10.0f, 0.0f});
    world.addBox(block, {0.5f, 0.5f});
    // The block's left side is now at 0.4 and the egg's right side at 0.5, an overlap of 0.1.
    world.setTransform(block, {0.9f, 0.5f}, 0.0f);
    world.step(testing::stepSeconds);
    EXPECT_EQ(countEvents(world.events(), Kind::Begin, false), 1u);
}

TEST_F(SleepingBodies, DestroyedGroundLetsTheSleeperFall) {
    world.destroyBody(ground);
    stepFor(world, 0.5f);
    // Half a second of free fall is about 1.2 units, taking the egg from 0.5 to roughly -0.7; an
    // egg still asleep would stay at 0.5.
    EXPECT_LT(world.pose(egg).position.y, 0.0f);
}

TEST_F(SleepingBodies, SwitchedOffGroundLetsTheSleeperFall) {
    // The ground body stays in the world; only its collider stops carrying the egg.
    world.setColliderEnabled(floor, false);
    stepFor(world, 0.5f);
    EXPECT_LT(world.pose(egg).position.y, 0.0f);
}

TEST_F(SleepingBodies, GroundMovedAwayLetsTheSleeperFall) {
    world.setTransform(ground, {10.0f, -0.5f}, 0.0f);
    stepFor(world, 0.5f);
    EXPECT_LT(world.pose(egg).position.y, 0.0f);
}

TEST_F(SleepingBodies, GravityChangeWakesSleepers) {
    world.setGravity({0.0f, 9.81f});
    stepFor(world, 0.5f);
    // Gravity now points up, so the egg climbs from 0.5 to about 1.7.
    EXPECT_GT(world.pose(egg).position.y, 1.0f);
}

} // namespace
} // namespace engine::physics
