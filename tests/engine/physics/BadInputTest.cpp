// Bad input is logged and replaced by something safe; the world keeps stepping.
#include "PhysicsTestSupport.h"
#include "engine/physics/Finite.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine::physics {
namespace {

// Ordered comparisons with NaN are false, so a check such as "value < 0" does not catch it.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

// The starting point for each case: a dynamic body with a collider, and a handle whose body is
// already destroyed. physics has to be the first member, because the initialisers below it call
// into it.
struct World {
    PhysicsWorld physics;
    BodyId body = physics.createBody(1, BodyType::Dynamic, {0.0f, 0.0f});
    ColliderId collider = physics.addBox(body, {0.5f, 0.5f});
    // Keeps the handle after destroying its body, which makes it stale rather than empty;
    // EmptyHandles covers the other kind.
    BodyId gone = [this] {
        const BodyId b = physics.createBody(2, BodyType::Static, {});
        physics.destroyBody(b);
        return b;
    }();
};

// One row of the table. The name becomes part of the test name, so it may hold only letters,
// digits and underscores.
struct BadCase {
    std::string name;
    std::function<void(World&)> act;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsBadInput : public ::testing::TestWithParam<BadCase> {};

// Applies one bad call and asks only that the body ends up with finite state; exact replacement
// values are checked by the fallback tests further down.
TEST_P(PhysicsBadInput, LeavesAWorkingWorld) {
    World w;
    GetParam().act(w);
    // Stepping is what brings out damage: a NaN force, for example, can show in the pose or
    // velocity only once it is integrated.
    testing::stepFor(w.physics, 0.1f);
    const BodyPose pose = w.physics.pose(w.body);
    EXPECT_TRUE(isFinite(pose.position));
    EXPECT_TRUE(isFinite(pose.angleRadians));
    EXPECT_TRUE(isFinite(w.physics.linearVelocity(w.body)));
}

// Inputs that enclose no area: too few points, or three points on the line y = 0.
const std::vector<Vec2> twoPoints{{0.0f, 0.0f}, {1.0f, 1.0f}};
const std::vector<Vec2> collinear{{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}};
// Each point has at least one bad coordinate, so dropping the bad points would leave none.
const std::vector<Vec2> notFinite{{nan, 0.0f}, {inf, 1.0f}, {0.0f, nan}};

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsBadInput,
    ::testing::Values(
        BadCase{"NanTeleport",
                [](World& w) {
                    w.physics.setTransform(w.body, {nan, 0.0f}, 0.0f);
                }},
        BadCase{"InfiniteVelocity",
                [](World& w) {
                    w.physics.setLinearVelocity(w.body, {inf, 0.0f});
                }},
        BadCase{"NanAngularVelocity", [](World& w) { w.physics.setAngularVelocity(w.body, nan); }},
        BadCase{"NanForce",
                [](World& w) {
                    w.physics.addForceForOneStep(w.body, {0.0f, nan});
                }},
        BadCase{"NanGravity",
                [](World& w) {
                    w.physics.setGravity({nan, nan});
                }},
        BadCase{"NanGravityScale", [](World& w) { w.physics.setGravityScale(w.body, nan); }},
        BadCase{"NegativeMass", [](World& w) { w.physics.setMass(w.body, -3.0f); }},
        BadCase{"NanStep", [](World& w) { w.physics.step(nan); }},
        BadCase{"NegativeStep", [](World& w) { w.physics.step(-1.0f); }},
        BadCase{"ZeroSizeBox",
                [](World& w) {
                    // A box is given by half extents, so this one has no area.
                    w.physics.addBox(w.body, {0.0f, 0.0f});
                }},
        BadCase{"NanCircle",
                [](World& w) {
                    w.physics.addCircle(w.body, nan, {nan, 0.0f});
                }},
        BadCase{"TwoPointPolygon", [](World& w) { w.physics.addPolygon(w.body, twoPoints); }},
        BadCase{"CollinearPolygon", [](World& w) { w.physics.addPolygon(w.body, collinear); }},
        BadCase{"NonFinitePolygon", [](World& w) { w.physics.addPolygon(w.body, notFinite); }},
        BadCase{"EmptyPolygon", [](World& w) { w.physics.addPolygon(w.body, {}); }},
        BadCase{"NanDensity",
                [](World& w) {
                    ColliderSettings s;
                    // The other settings keep their defaults, leaving density as the only bad
                    // value.
                    s.density = nan;
                    w.physics.addBox(w.body, {0.5f, 0.5f}, {}, s);
                }},
        BadCase{"UnknownBodyType", [](World& w) { w.physics.setType(w.body, static_cast<BodyType>(42)); }},
        BadCase{"CallsOnADestroyedBody",
                [](World& w) {
                    // The handle went stale when World was built, so each of these calls has no
                    // body to act on, and the last one destroys it a second time.
                    w.physics.setTransform(w.gone, {1.0f, 1.0f}, 0.0f);
                    w.physics.addBox(w.gone, {1.0f, 1.0f});
                    w.physics.addForceForOneStep(w.gone, {1.0f, 0.0f});
                    w.physics.setType(w.gone, BodyType::Dynamic);
                    w.physics.setSimulated(w.gone, false);
                    w.physics.destroyBody(w.gone);
                }},
        BadCase{"CallsOnADestroyedCollider",
                [](World& w) {
                    // The handle is still valid here and stale for the three calls that follow. It
                    // also leaves the body without a collider for the steps after it.
                    w.physics.destroyCollider(w.collider);
                    w.physics.setColliderEnabled(w.collider, true);
                    w.physics.setTrigger(w.collider, true);
                    w.physics.destroyCollider(w.collider);
                }},
        BadCase{"EmptyHandles",
                [](World& w) {
                    w.physics.destroyBody({});
                    w.physics.destroyCollider({});
                }}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(PhysicsBadInputFallbacks, NonFinitePlacementGoesToTheOrigin) {
    PhysicsWorld world;
    // One bad coordinate discards the whole position: y = 2 is not kept, and the infinite angle
    // becomes 0.
    const BodyId body = world.createBody(1, BodyType::Static, {nan, 2.0f}, inf);
    EXPECT_EQ(world.pose(body).position, Vec2{});
    EXPECT_EQ(world.pose(body).angleRadians, 0.0f);
}

TEST(PhysicsBadInputFallbacks, DegeneratePolygonStillCollides) {
    PhysicsWorld world;
    const BodyId ground = world.createBody(1, BodyType::Static, {});
    // All three points lie on y = 0, so the shape is a segment from x = -3 to 3 with no area, yet
    // it must still give a valid collider.
    const ColliderId line =
        world.addPolygon(ground, std::vector<Vec2>{{-3.0f, 0.0f}, {3.0f, 0.0f}, {0.0f, 0.0f}});
    ASSERT_TRUE(world.isValid(line));
    const BodyId box = world.createBody(2, BodyType::Dynamic, {0.0f, 1.0f});
    world.addBox(box, {0.5f, 0.5f});
    testing::stepFor(world, 1.0f);
    // Resting on the line puts the centre of the box near y = 0.5, and 0.4 leaves room for slight
    // sinking. Without a collision, one second of free fall from y = 1 would end near -3.9.
    EXPECT_GT(world.pose(box).position.y, 0.4f);
}

TEST(PhysicsBadInputFallbacks, MissingHandlesReadAsDefaults) {
    PhysicsWorld world;
    // Owner 0 is the answer for a handle that refers to nothing, for bodies and colliders alike.
    EXPECT_EQ(world.ownerOf(BodyId{}), 0u);
    EXPECT_EQ(world.type(BodyId{}), BodyType::Static);
    EXPECT_FALSE(world.isSimulated(BodyId{}));
    EXPECT_EQ(world.ownerOf(ColliderId{}), 0u);
    EXPECT_TRUE(world.bodyOf(ColliderId{}).empty());
    // Adding to a missing body hands back an empty collider handle, which the caller can test.
    EXPECT_TRUE(world.addBox(BodyId{}, {1.0f, 1.0f}).empty());
}

} // namespace
} // namespace engine::physics
