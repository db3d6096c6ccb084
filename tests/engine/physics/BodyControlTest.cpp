// How code drives bodies: one-step pushes, the kinematic switch, gravity scale, mass, teleports.
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine::physics {
namespace {

using testing::stepFor;

// The parameter is the step length in seconds.
class OneStepPush : public ::testing::TestWithParam<float> {};

// A force over one step changes velocity by F / m * dt, so unlike an impulse it scales with dt.
TEST_P(OneStepPush, ActsDuringOneStepOnly) {
    const float dt = GetParam();
    PhysicsWorld world;
    const BodyId petal = world.createBody(1, BodyType::Dynamic, {});
    world.addCircle(petal, 0.25f);
    // With gravity off, the push is the only thing that can change the velocity.
    world.setGravityScale(petal, 0.0f);
    world.setMass(petal, 2.0f);

    world.addForceForOneStep(petal, {0.0f, 300.0f});
    world.step(dt);
    // At 50 Hz this is 300 / 2 * 0.02 = 3, at 60 Hz 2.5 and at 120 Hz 1.25.
    const float expected = 300.0f / 2.0f * dt;
    EXPECT_NEAR(world.linearVelocity(petal).y, expected, 1e-4f);
    // No new push is added, so the velocity must stay as it was; a force that was not cleared
    // would double it.
    world.step(dt);
    EXPECT_NEAR(world.linearVelocity(petal).y, expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(StepLengths, OneStepPush,
                         ::testing::Values(1.0f / 50.0f, 1.0f / 60.0f, 1.0f / 120.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // Rounding gives a whole number such as "60Hz" even if the float
                             // division is slightly off, and keeps a decimal point out of the test
                             // name.
                             return std::to_string(std::lround(1.0f / info.param)) + "Hz";
                         });

TEST(BodyControl, PushesWithinAStepAddUp) {
    PhysicsWorld world({0.0f, 0.0f});
    const BodyId body = world.createBody(1, BodyType::Dynamic, {});
    world.addBox(body, {0.5f, 0.5f});
    world.setMass(body, 1.0f);
    // With mass 1 and a step of 1/60 s, 60 gives a velocity of 1 along x and -120 gives -2 along
    // y.
    world.addForceForOneStep(body, {60.0f, 0.0f});
    world.addForceForOneStep(body, {0.0f, -120.0f});
    world.step(1.0f / 60.0f);
    EXPECT_NEAR(world.linearVelocity(body).x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.linearVelocity(body).y, -2.0f, 1e-4f);
}

TEST(BodyControl, PushWakesASleepingBody) {
    PhysicsWorld world;
    // The top of the ground and the bottom of the body both lie at y = 0, so the body starts at
    // rest and can fall asleep.
    const BodyId ground = world.createBody(1, BodyType::Static, {0.0f, -0.5f});
    world.addBox(ground, {3.0f, 0.5f});
    const BodyId body = world.createBody(2, BodyType::Dynamic, {0.0f, 0.5f});
    world.addBox(body, {0.5f, 0.5f});
    stepFor(world, 2.0f);
    // An assertion, because the push proves nothing about waking if the body never slept.
    ASSERT_FALSE(world.isAwake(body));
    world.addForceForOneStep(body, {0.0f, 1000.0f});
    world.step(1.0f / 60.0f);
    EXPECT_GT(world.linearVelocity(body).y, 0.0f);
}

TEST(BodyControl, KinematicBodiesIgnorePushes) {
    PhysicsWorld world;
    const BodyId body = world.createBody(1, BodyType::Kinematic, {});
    world.addBox(body, {0.5f, 0.5f});
    world.addForceForOneStep(body, {100.0f, 0.0f});
    world.step(1.0f / 60.0f);
    // An exact comparison is right here: no force acts on a kinematic body, so its velocity is
    // never touched.
    EXPECT_EQ(world.linearVelocity(body), Vec2{});
}

TEST(BodyControl, KinematicSwitchStopsAndReleases) {
    PhysicsWorld world;
    const BodyId chicken = world.createBody(1, BodyType::Dynamic, {0.0f, 10.0f});
    world.addBox(chicken, {0.5f, 0.5f});
    stepFor(world, 0.5f);
    // The body has to be falling before the switch, or the test could not tell whether its speed
    // was dropped.
    ASSERT_LT(world.linearVelocity(chicken).y, 0.0f);

    world.setType(chicken, BodyType::Kinematic);
    EXPECT_EQ(world.type(chicken), BodyType::Kinematic);
    const float heldAt = world.pose(chicken).position.y;
    // A kinematic body keeps moving at its own velocity, so standing still shows that the switch
    // cleared the speed of the fall.
    stepFor(world, 0.5f);
    EXPECT_FLOAT_EQ(world.pose(chicken).position.y, heldAt);

    world.setType(chicken, BodyType::Dynamic);
    stepFor(world, 0.5f);
    EXPECT_LT(world.pose(chicken).position.y, heldAt);
}

class GravityScale : public ::testing::TestWithParam<float> {};

TEST_P(GravityScale, ScalesTheFall) {
    PhysicsWorld world;
    const BodyId body = world.createBody(1, BodyType::Dynamic, {});
    world.addBox(body, {0.5f, 0.5f});
    world.setGravityScale(body, GetParam());
    // A single step makes the result simple: scale 2.5 gives -9.81 * 2.5 * 0.1 = -2.4525.
    world.step(0.1f);
    EXPECT_NEAR(world.linearVelocity(body).y, -9.81f * GetParam() * 0.1f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScale, ::testing::Values(0.0f, 1.0f, 2.5f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // Test names cannot contain a dot, so 2.5 becomes 25 tenths and then
                             // "Scale2_5".
                             const long tenths = std::lround(info.param * 10.0f);
                             return "Scale" + std::to_string(tenths / 10) + "_" + std::to_string(tenths % 10);
                         });

TEST(BodyControl, GravityDefaultsToEarthAndCanChange) {
    PhysicsWorld world;
    EXPECT_EQ(world.gravity(), (Vec2{0.0f, -9.81f}));
    world.setGravity({1.0f, 0.0f});
    EXPECT_EQ(world.gravity(), (Vec2{1.0f, 0.0f}));
}

TEST(BodyControl, MassOverrideSurvivesNewColliders) {
    PhysicsWorld world;
    const BodyId body = world.createBody(1, BodyType::Dynamic, {});
    world.addBox(body, {1.0f, 1.0f});
    EXPECT_NEAR(world.mass(body), 4.0f, 1e-4f); // density 1 over 2 x 2
    world.setMass(body, 1.0f);
    // At density 1 the circle would add about 3.14, but the mass that was set stays in force.
    world.addCircle(body, 1.0f);
    EXPECT_NEAR(world.mass(body), 1.0f, 1e-4f);
    // Zero lifts the override and brings back the mass computed from the colliders, about 4 +
    // 3.14; a result above 4 shows that the circle is counted.
    world.setMass(body, 0.0f);
    EXPECT_GT(world.mass(body), 4.0f);
}

TEST(BodyControl, TriggersAddNoMass) {
    PhysicsWorld world;
    const BodyId body = world.createBody(1, BodyType::Dynamic, {});
    world.addBox(body, {1.0f, 1.0f});
    // At density 1 this 10 x 10 box would add 100 if triggers had mass.
    world.addBox(body, {5.0f, 5.0f}, {}, testing::trigger());
    EXPECT_NEAR(world.mass(body), 4.0f, 1e-4f);
}

TEST(BodyControl, TeleportSetsPoseAndKeepsVelocity) {
    PhysicsWorld world;
    // Kinematic, so gravity does not disturb the velocity that is being checked.
    const BodyId body = world.createBody(1, BodyType::Kinematic, {});
    world.addBox(body, {0.5f, 0.5f});
    world.setLinearVelocity(body, {1.0f, 0.0f});
    world.setTransform(body, {3.0f, 4.0f}, 0.5f);
    EXPECT_EQ(world.pose(body).position, (Vec2{3.0f, 4.0f}));
    EXPECT_FLOAT_EQ(world.pose(body).angleRadians, 0.5f);
    world.step(0.5f);
    // The teleport leaves x at 3, and half a second at speed 1 adds 0.5.
    EXPECT_NEAR(world.pose(body).position.x, 3.5f, 1e-4f);
}

TEST(BodyControl, NotSimulatedBodyStandsStill) {
    PhysicsWorld world;
    const BodyId body = world.createBody(1, BodyType::Dynamic, {0.0f, 5.0f});
    world.addBox(body, {0.5f, 0.5f});
    world.setSimulated(body, false);
    EXPECT_FALSE(world.isSimulated(body));
    // A simulated body would drop by about 1.2 in this time.
    stepFor(world, 0.5f);
    EXPECT_FLOAT_EQ(world.pose(body).position.y, 5.0f);
}

TEST(BodyControl, StaleHandlesFindNothing) {
    PhysicsWorld world;
    const BodyId first = world.createBody(1, BodyType::Dynamic, {});
    const ColliderId collider = world.addBox(first, {0.5f, 0.5f});
    world.destroyBody(first);
    const BodyId second = world.createBody(2, BodyType::Dynamic, {});
    // The new body takes over the slot of the old one, so the index alone cannot tell them apart;
    // the old handle must still be refused rather than reach the second body.
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(world.isValid(first));
    EXPECT_FALSE(world.isValid(collider));
    EXPECT_TRUE(world.isValid(second));
    EXPECT_EQ(world.ownerOf(second), 2u);
    EXPECT_EQ(world.bodyCount(), 1u);
    // Destroying the body took its collider along.
    EXPECT_EQ(world.colliderCount(), 0u);
}

} // namespace
} // namespace engine::physics
