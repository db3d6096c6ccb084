// Contacts that stop because a collider goes away (destroyed, switched off, body not simulated)
// end at once, buffered for the next drain, and never twice.
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine::physics {
namespace {

using testing::countEvents;
using testing::stepSeconds;
using Kind = ContactEvent::Kind;

// Owner ids given to createBody; the events are matched by these, not by body handles.
constexpr std::uint64_t zoneOwner = 5;
constexpr std::uint64_t chickenOwner = 6;

// What the case functions work on. It refers to the fixture's world and does not own it; SetUp
// fills in the handles.
struct Scene {
    PhysicsWorld& world;
    BodyId zone, chicken;
    ColliderId zoneCollider, chickenCollider;
};

// One way of ending a contact. `solid` picks the layout that SetUp builds, and an empty `comeBack`
// marks a case that destroys something for good.
struct EndCase {
    std::string name;
    bool solid;
    std::function<void(Scene&)> leave;
    // Undoes `leave`, when it can be undone, so the contact should begin again.
    std::function<void(Scene&)> comeBack;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactEnd : public ::testing::TestWithParam<EndCase> {
protected:
    // Builds one touching pair, steps once so that the contact begins, then drains that event. The
    // tests therefore start with a live contact and an empty buffer.
    void SetUp() override {
        if (GetParam().solid) {
            // The chicken rests on an egg lying on the ground.
            scene.zone = world.createBody(zoneOwner, BodyType::Static, {0.0f, 0.0f});
            scene.zoneCollider = world.addBox(scene.zone, {0.5f, 0.5f});
            // The boxes have half height 0.5 and centres 1 apart, so their faces just meet at y =
            // 0.5.
            scene.chicken = world.createBody(chickenOwner, BodyType::Dynamic, {0.0f, 1.0f});
            scene.chickenCollider = world.addBox(scene.chicken, {0.5f, 0.5f});
        } else {
            // The chicken stands inside a merchant zone.
            scene.zone = world.createBody(zoneOwner, BodyType::Static, {0.0f, 0.0f});
            scene.zoneCollider = world.addBox(scene.zone, {2.0f, 2.0f}, {}, testing::trigger());
            scene.chicken = world.createBody(chickenOwner, BodyType::Dynamic, {0.0f, 0.0f});
            scene.chickenCollider = world.addBox(scene.chicken, {0.5f, 0.5f});
            // Without gravity the chicken stays in the middle of the zone, and only `leave` can
            // end the contact.
            world.setGravityScale(scene.chicken, 0.0f);
        }
        world.step(stepSeconds);
        // The last argument selects trigger events, which is the opposite of a solid contact.
        ASSERT_EQ(countEvents(world.events(), Kind::Begin, !GetParam().solid), 1u);
        world.takeEvents();
    }

    // Has to be declared before scene, which binds a reference to it.
    PhysicsWorld world;
    Scene scene{world, {}, {}, {}, {}};
};

TEST_P(ContactEnd, EndsAtOnceAndOnlyOnce) {
    GetParam().leave(scene);
    const bool trigger = !GetParam().solid;
    // There is no step between `leave` and this check: the end must already be in the buffer.
    ASSERT_EQ(world.events().size(), 1u);
    const ContactEvent& end = world.events()[0];
    EXPECT_EQ(end.kind, Kind::End);
    EXPECT_EQ(end.isTrigger, trigger);
    EXPECT_TRUE(testing::joins(end, zoneOwner, chickenOwner));
    world.takeEvents();

    // Further steps would bring out a second end event if the solver reported the same separation
    // again.
    testing::stepFor(world, 0.25f);
    EXPECT_EQ(countEvents(world.events(), Kind::End, trigger), 0u);
}

// A suite of its own with the same SetUp, so that it can be given only the cases that can be
// undone.
class ContactComesBack : public ContactEnd {};

TEST_P(ContactComesBack, BeginsAgainWhenSwitchedBack) {
    GetParam().leave(scene);
    // Discards the end event, which the other test has already checked.
    world.takeEvents();
    GetParam().comeBack(scene);
    // Unlike the end, a new begin is looked for only after a step.
    world.step(stepSeconds);
    EXPECT_EQ(countEvents(world.events(), Kind::Begin, !GetParam().solid), 1u);
}

// Builds the same seven cases for either layout. With undoableOnly the four that destroy a body or
// collider are dropped, leaving three.
std::vector<EndCase> endCases(bool solid, bool undoableOnly = false) {
    const std::string kind = solid ? "Solid" : "Trigger";
    std::vector<EndCase> cases{
        {kind + "ZoneColliderDestroyed",
         solid,
         [](Scene& s) { s.world.destroyCollider(s.zoneCollider); },
         {}},
        {kind + "ZoneBodyDestroyed", solid, [](Scene& s) { s.world.destroyBody(s.zone); }, {}},
        {kind + "ChickenColliderDestroyed",
         solid,
         [](Scene& s) { s.world.destroyCollider(s.chickenCollider); },
         {}},
        {kind + "ChickenBodyDestroyed", solid, [](Scene& s) { s.world.destroyBody(s.chicken); }, {}},
        {kind + "ZoneSwitchedOff", solid, [](Scene& s) { s.world.setColliderEnabled(s.zoneCollider, false); },
         [](Scene& s) { s.world.setColliderEnabled(s.zoneCollider, true); }},
        {kind + "ChickenSwitchedOff", solid,
         [](Scene& s) { s.world.setColliderEnabled(s.chickenCollider, false); },
         [](Scene& s) { s.world.setColliderEnabled(s.chickenCollider, true); }},
        {kind + "ChickenNotSimulated", solid, [](Scene& s) { s.world.setSimulated(s.chicken, false); },
         [](Scene& s) { s.world.setSimulated(s.chicken, true); }},
    };
    // An empty std::function converts to false, which is how cases without a way back are
    // recognised.
    if (undoableOnly) std::erase_if(cases, [](const EndCase& c) { return !c.comeBack; });
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<EndCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Trigger, ContactEnd, ::testing::ValuesIn(endCases(false)), caseName);
INSTANTIATE_TEST_SUITE_P(Solid, ContactEnd, ::testing::ValuesIn(endCases(true)), caseName);
// The second argument filters the table; an unfiltered case would call an empty `comeBack`, which
// throws.
INSTANTIATE_TEST_SUITE_P(Trigger, ContactComesBack, ::testing::ValuesIn(endCases(false, true)), caseName);
INSTANTIATE_TEST_SUITE_P(Solid, ContactComesBack, ::testing::ValuesIn(endCases(true, true)), caseName);

TEST(ContactEndEvents, HandlersMayDestroyWhileDelivering) {
    PhysicsWorld world;
    const BodyId zone = world.createBody(zoneOwner, BodyType::Static, {});
    world.addBox(zone, {1.0f, 1.0f}, {}, testing::trigger());
    const BodyId chicken = world.createBody(chickenOwner, BodyType::Dynamic, {});
    world.addBox(chicken, {0.5f, 0.5f});
    world.step(stepSeconds);

    // A purchase destroys the zone from inside its enter handler.
    for (const ContactEvent& e : world.takeEvents()) {
        // The loop walks events already taken from the world. The end caused by this call goes
        // into the world's buffer and waits for the next drain, so it is found after the loop and
        // not inside it.
        if (e.kind == Kind::Begin) world.destroyBody(zone);
    }
    ASSERT_EQ(world.events().size(), 1u);
    EXPECT_EQ(world.events()[0].kind, Kind::End);
}

} // namespace
} // namespace engine::physics
