// A mover sweeps through a stationary collider along x; for each pairing of body types the
// trigger begin must come only once the shapes overlap, once, and the end once they part.
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace engine::physics {
namespace {

using testing::stepSeconds;

// Teleport sets the transform before each step, as game code would; Velocity leaves the motion to
// the simulation. Static bodies do not move by velocity, so the cases with a static mover use
// Teleport.
enum class Move { Teleport, Velocity };

// One pairing to sweep. expectEvents says whether trigger events are due at all, and staticPairs
// switches on triggers between two static bodies; it is off unless a case sets it.
struct PairCase {
    std::string name;
    BodyType stillType;
    bool stillTrigger;
    BodyType moverType;
    bool moverTrigger;
    Move move;
    bool expectEvents;
    bool staticPairs = false;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr std::uint64_t stillOwner = 11;
constexpr std::uint64_t moverOwner = 22;
// Both colliders are unit boxes: centres closer than 1 overlap. Box2D's polygon skin adds 0.02.
constexpr float overlapDistance = 1.0f;
// Slack allowed on both sides of the overlap distance: a begin must come nearer than 1.02 and an
// end farther than 0.98.
constexpr float skin = 0.02f;
// The odd 0.05 keeps the mover off the exact edge. With 0.1 per step it goes from 1.05 to 0.95 at
// step 21 and from -0.95 to -1.05 at step 41, both clear of the 0.02 skin.
constexpr float startX = 3.05f;
constexpr float speed = 6.0f; // 0.1 per step

class TriggerPairs : public ::testing::TestWithParam<PairCase> {
protected:
    // What one sweep saw. The positions stay empty when no such event came, so a test must check
    // the counts before reading them.
    struct Sweep {
        std::optional<float> beginX;
        std::optional<float> endX;
        int begins = 0;
        int ends = 0;
        bool solidEvents = false;
        ContactEvent firstBegin;
    };

    void SetUp() override {
        const PairCase& c = GetParam();
        world.setStaticTriggerPairs(c.staticPairs);
        still = world.createBody(stillOwner, c.stillType, {0.0f, 0.0f});
        stillCollider = world.addBox(still, {0.5f, 0.5f}, {}, settings(c.stillTrigger));
        mover = world.createBody(moverOwner, c.moverType, {startX, 0.0f});
        moverCollider = world.addBox(mover, {0.5f, 0.5f}, {}, settings(c.moverTrigger));
        // A dynamic body would otherwise fall off the line y = 0 and miss the other box.
        world.setGravityScale(mover, 0.0f);
        world.setGravityScale(still, 0.0f);
        if (c.move == Move::Velocity) world.setLinearVelocity(mover, {-speed, 0.0f});
    }

    static ColliderSettings settings(bool isTrigger) {
        ColliderSettings s;
        s.isTrigger = isTrigger;
        return s;
    }

    // Moves the mover from x = 3.05 to about -2.95 in 60 steps, all the way through the still box,
    // and notes where its trigger events came.
    Sweep sweep() {
        Sweep result;
        for (int i = 1; i <= 60; ++i) {
            // Computed from the step number rather than from the last pose, so rounding does not
            // add up and both kinds of move visit nearly the same positions.
            if (GetParam().move == Move::Teleport) world.setTransform(mover, {startX - 0.1f * i, 0.0f}, 0.0f);
            world.step(stepSeconds);
            const float x = world.pose(mover).position.x;
            // Taken after each step, so an event is matched with the position of the step that
            // raised it and is not counted again.
            for (const ContactEvent& e : world.takeEvents()) {
                if (!e.isTrigger) {
                    result.solidEvents = true;
                    continue;
                }
                if (e.kind == ContactEvent::Kind::Begin) {
                    if (result.begins++ == 0) result.firstBegin = e;
                    result.beginX = x;
                } else {
                    ++result.ends;
                    result.endX = x;
                }
            }
        }
        return result;
    }

    PhysicsWorld world;
    BodyId still, mover;
    ColliderId stillCollider, moverCollider;
};

TEST_P(TriggerPairs, BeginsOnOverlapAndEndsOnParting) {
    const Sweep s = sweep();
    // Holds for the listed cases because each has a trigger or, in TwoSolidsAreNoTriggerPair, no
    // dynamic body.
    EXPECT_FALSE(s.solidEvents);
    if (!GetParam().expectEvents) {
        EXPECT_EQ(s.begins, 0);
        EXPECT_EQ(s.ends, 0);
        return;
    }
    // These stop the test before the optionals below are read while empty.
    ASSERT_EQ(s.begins, 1);
    ASSERT_EQ(s.ends, 1);
    EXPECT_LT(std::abs(*s.beginX), overlapDistance + skin);
    EXPECT_GT(std::abs(*s.endX), overlapDistance - skin);
    EXPECT_TRUE(testing::joins(s.firstBegin, stillOwner, moverOwner));
    // Both sides are built by ColliderPair::of, so the check does not rest on which collider the
    // event names first.
    EXPECT_TRUE(ColliderPair::of(s.firstBegin.colliderA, s.firstBegin.colliderB) ==
                ColliderPair::of(stillCollider, moverCollider));
}

TEST_P(TriggerPairs, NothingWhileApart) {
    // After one step the centres are still at least 2.95 apart, far outside the overlap distance
    // of 1.
    world.step(stepSeconds);
    EXPECT_TRUE(world.events().empty());
}

TEST_P(TriggerPairs, FilteredOutPairsStaySilent) {
    world.setCollisionFilter(moverCollider, {.category = 0x0002, .mask = 0xFFFF});
    // The still box's mask 0x0001 refuses the mover's category 0x0002. The mover's mask would
    // accept the still box, so this shows that one refusal silences a trigger pair.
    world.setCollisionFilter(stillCollider, {.category = 0x0001, .mask = 0x0001});
    const Sweep s = sweep();
    EXPECT_EQ(s.begins, 0);
    EXPECT_EQ(s.ends, 0);
}

using BT = BodyType;
// Values run still type, still trigger, mover type, mover trigger, move, expected events, static
// pairs. The static pairings come twice with the same bodies, so only the last flag accounts for
// the different outcome.
INSTANTIATE_TEST_SUITE_P(
    BodyTypes, TriggerPairs,
    ::testing::Values(
        PairCase{"DynamicEntersStaticTrigger", BT::Static, true, BT::Dynamic, false, Move::Velocity, true},
        PairCase{"DynamicTeleportedThroughStaticTrigger", BT::Static, true, BT::Dynamic, false,
                 Move::Teleport, true},
        PairCase{"DynamicTriggerOverStaticSolid", BT::Static, false, BT::Dynamic, true, Move::Velocity, true},
        PairCase{"DynamicEntersKinematicTrigger", BT::Kinematic, true, BT::Dynamic, false, Move::Velocity,
                 true},
        PairCase{"KinematicEntersKinematicTrigger", BT::Kinematic, true, BT::Kinematic, false, Move::Velocity,
                 true},
        PairCase{"KinematicProjectileEntersStaticZone", BT::Static, true, BT::Kinematic, true, Move::Velocity,
                 true},
        PairCase{"KinematicSolidEntersStaticZone", BT::Static, true, BT::Kinematic, false, Move::Teleport,
                 true},
        PairCase{"CodeMovedStaticEntersKinematicZone", BT::Kinematic, true, BT::Static, false, Move::Teleport,
                 true},
        PairCase{"CodeMovedStaticHitsDynamicTrigger", BT::Dynamic, true, BT::Static, false, Move::Teleport,
                 true},
        PairCase{"TriggerMeetsTrigger", BT::Static, true, BT::Dynamic, true, Move::Velocity, true},
        PairCase{"KinematicTriggerMeetsKinematicTrigger", BT::Kinematic, true, BT::Kinematic, true,
                 Move::Velocity, true},
        PairCase{"TwoStaticsStaySilentByDefault", BT::Static, true, BT::Static, false, Move::Teleport, false},
        PairCase{"TwoStaticsMeetWhenAllowed", BT::Static, true, BT::Static, false, Move::Teleport, true,
                 true},
        PairCase{"TwoStaticTriggersMeetWhenAllowed", BT::Static, true, BT::Static, true, Move::Teleport, true,
                 true},
        PairCase{"TwoStaticTriggersStaySilentByDefault", BT::Static, true, BT::Static, true, Move::Teleport,
                 false},
        PairCase{"TwoSolidsAreNoTriggerPair", BT::Static, false, BT::Kinematic, false, Move::Velocity,
                 false}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

} // namespace
} // namespace engine::physics
