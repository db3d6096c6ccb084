// Solid colliders push each other and report begins and ends; Box2D pairs them only when one
// body is dynamic.
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::physics {
namespace {

using testing::countEvents;
using testing::stepFor;
using Kind = ContactEvent::Kind;

// One pairing of body types. The lower box holds still at the origin and the upper one is sent
// onto it, so the order of the two types matters.
struct SolidCase {
    std::string name;
    BodyType lowerType;
    BodyType upperType;
    bool expectContact;
};

// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the struct's raw bytes.
void PrintTo(const SolidCase& c, std::ostream* os) {
    *os << c.name;
}

class SolidPairs : public ::testing::TestWithParam<SolidCase> {};

// The upper box is sent down onto the lower one, which holds still.
TEST_P(SolidPairs, ContactBeginsOnlyWhereADynamicBodyTakesPart) {
    // Without gravity the given velocity is the only cause of motion, so dynamic and kinematic
    // boxes approach alike.
    PhysicsWorld world({0.0f, 0.0f});
    const BodyId lower = world.createBody(1, GetParam().lowerType, {0.0f, 0.0f});
    world.addBox(lower, {0.5f, 0.5f});
    const BodyId upper = world.createBody(2, GetParam().upperType, {0.0f, 2.0f});
    world.addBox(upper, {0.5f, 0.5f});
    world.setLinearVelocity(upper, {0.0f, -2.0f});
    // The centres start 2 apart and the boxes touch at 1 apart. At 2 units per second that takes
    // half a second, so one second leaves ample time for a begin.
    stepFor(world, 1.0f);
    EXPECT_EQ(countEvents(world.events(), Kind::Begin, false), GetParam().expectContact ? 1u : 0u);
    EXPECT_EQ(countEvents(world.events(), Kind::Begin, true), 0u);
}

using BT = BodyType;
// Fields run lower type then upper type, while the names put the upper one first:
// KinematicOntoDynamic has a dynamic lower box. The names also become test name suffixes, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BodyTypes, SolidPairs,
    ::testing::Values(SolidCase{"DynamicOnStatic", BT::Static, BT::Dynamic, true},
                      SolidCase{"DynamicOnDynamic", BT::Dynamic, BT::Dynamic, true},
                      SolidCase{"KinematicOntoDynamic", BT::Dynamic, BT::Kinematic, true},
                      SolidCase{"KinematicOntoStaticGivesNone", BT::Static, BT::Kinematic, false},
                      SolidCase{"KinematicOntoKinematicGivesNone", BT::Kinematic, BT::Kinematic, false}),
    [](const ::testing::TestParamInfo<SolidCase>& info) { return info.param.name; });

TEST(SolidContact, ChickenStandsOnAColumnOfEggs) {
    PhysicsWorld world;
    const BodyId ground = world.createBody(100, BodyType::Static, {0.0f, -0.5f});
    world.addBox(ground, {3.0f, 0.5f});
    constexpr int eggs = 6;
    for (int i = 0; i < eggs; ++i) {
        // Eggs are 0.5 tall and stacked without gaps: centres at 0.25, 0.75 and so on up to 2.75,
        // with the top of the column at 3.
        const BodyId egg = world.createBody(200 + i, BodyType::Dynamic, {0.0f, 0.25f + 0.5f * i});
        world.addBox(egg, {0.25f, 0.25f});
    }
    // Half height 0.5 above a column of 3 puts the centre at 3.5, so the chicken starts exactly
    // where it should still be two seconds later.
    const BodyId chicken = world.createBody(1, BodyType::Dynamic, {0.0f, 0.5f * eggs + 0.5f});
    world.addBox(chicken, {0.4f, 0.5f});
    // Keeps the chicken, 0.8 wide on a column of 0.5, from tipping over.
    world.setFixedRotation(chicken, true);

    stepFor(world, 2.0f);
    EXPECT_NEAR(world.pose(chicken).position.y, 0.5f * eggs + 0.5f, 0.03f);
    EXPECT_NEAR(world.pose(chicken).position.x, 0.0f, 0.01f);
    const auto events = world.events();
    const bool onTopEgg = std::any_of(events.begin(), events.end(), [](const ContactEvent& e) {
        // The top egg's owner is 200 + 6 - 1 = 205.
        return e.kind == Kind::Begin && testing::joins(e, 1, 200 + eggs - 1);
    });
    EXPECT_TRUE(onTopEgg);
}

TEST(SolidContact, ContactEndsWhenBodiesPart) {
    PhysicsWorld world;
    const BodyId ground = world.createBody(1, BodyType::Static, {0.0f, -0.5f});
    world.addBox(ground, {3.0f, 0.5f});
    const BodyId box = world.createBody(2, BodyType::Dynamic, {0.0f, 0.5f});
    world.addBox(box, {0.5f, 0.5f});
    stepFor(world, 0.5f);
    // Drops the begin from settling, leaving the list empty for the parting.
    world.takeEvents();

    world.setLinearVelocity(box, {0.0f, 5.0f});
    // Thrown up at 5, the box needs about a second to come back under a gravity of 9.81. Half a
    // second catches it in the air, so there is one end and no new landing.
    stepFor(world, 0.5f);
    EXPECT_EQ(countEvents(world.events(), Kind::End, false), 1u);
}

TEST(SolidContact, FilteredCategoriesPassThrough) {
    PhysicsWorld world;
    const BodyId ground = world.createBody(1, BodyType::Static, {0.0f, -0.5f});
    ColliderSettings groundSettings;
    groundSettings.filter = {.category = 0x0004, .mask = 0xFFFF};
    world.addBox(ground, {3.0f, 0.5f}, {}, groundSettings);
    const BodyId box = world.createBody(2, BodyType::Dynamic, {0.0f, 1.0f});
    ColliderSettings boxSettings;
    // Box2D needs both masks to accept the other's category. The ground accepts 0x0001, but the
    // box's mask 0x0001 has no bit in common with the ground's 0x0004, and that one refusal is
    // enough.
    boxSettings.filter = {.category = 0x0001, .mask = 0x0001};
    world.addBox(box, {0.5f, 0.5f}, {}, boxSettings);
    stepFor(world, 1.0f);
    EXPECT_LT(world.pose(box).position.y, -1.0f);
    EXPECT_TRUE(world.events().empty());
}

TEST(SolidContact, SwitchingToTriggerDropsTheLoad) {
    PhysicsWorld world;
    const BodyId ground = world.createBody(1, BodyType::Static, {0.0f, -0.5f});
    const ColliderId floor = world.addBox(ground, {3.0f, 0.5f});
    const BodyId box = world.createBody(2, BodyType::Dynamic, {0.0f, 0.5f});
    world.addBox(box, {0.5f, 0.5f});
    stepFor(world, 1.0f);
    world.takeEvents();

    world.setTrigger(floor, true);
    // The solid contact ends inside setTrigger, before another step. Nothing is taken afterwards,
    // so the later counts separate solid from trigger events by their flag.
    EXPECT_EQ(countEvents(world.events(), Kind::End, false), 1u);
    stepFor(world, 1.0f);
    EXPECT_LT(world.pose(box).position.y, -1.0f);
    // It fell through the floor, now a trigger: overlapped once, then left.
    EXPECT_EQ(countEvents(world.events(), Kind::Begin, true), 1u);
    // The floor reaches down to y = -1, and a second of falling carries the whole box below it.
    EXPECT_EQ(countEvents(world.events(), Kind::End, true), 1u);
}

TEST(SolidContact, ColliderOwnerMayDifferFromBodyOwner) {
    PhysicsWorld world;
    const BodyId ground = world.createBody(1, BodyType::Static, {0.0f, -0.5f});
    world.addBox(ground, {3.0f, 0.5f});
    const BodyId parent = world.createBody(2, BodyType::Dynamic, {0.0f, 0.6f});
    ColliderSettings child;
    child.ownerId = 3;
    // The feet's centre is at 0.6 - 0.5 = 0.1 with half height 0.1, so they touch the ground at y
    // = 0 and one step is enough for a begin.
    const ColliderId feet = world.addBox(parent, {0.5f, 0.1f}, {0.0f, -0.5f}, child);
    world.step(testing::stepSeconds);
    EXPECT_EQ(world.ownerOf(feet), 3u);
    ASSERT_FALSE(world.events().empty());
    // The event carries the collider's owner 3, not owner 2 of the body it hangs on.
    EXPECT_TRUE(testing::joins(world.events()[0], 1, 3));
}

} // namespace
} // namespace engine::physics
