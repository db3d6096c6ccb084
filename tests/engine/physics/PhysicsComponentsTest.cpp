/*
 * Runs the physics components inside a whole engine and watches what game objects get to see:
 * trigger callbacks and moved transforms. The fixture registers the component types and systems,
 * then builds boxes with or without a body. Tests move, switch or destroy those objects and
 * advance frames, since moves made through the transform are noticed only when the engine runs.
 * TriggerLog counts the callbacks that arrive on its own object.
 */
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TriggerLog : public Component {
public:
    int enters = 0, exits = 0;
    void onTriggerEnter(Collider2D&) override { ++enters; }
    void onTriggerExit(Collider2D&) override { ++exits; }
};

struct PhysicsFixture : ::testing::Test {
    Engine engine;
    PhysicsFixture() {
        registerEngineComponents(engine.types());
        installEngineSystems(engine);
        // Same length as the delta given to engine.frame below, so n frames span n fixed steps of
        // time.
        engine.time().setFixedDeltaTime(1.0f / 120);
    }
    GameObject& box(const char* name, Vec3 at, bool trigger, const char* bodyType = nullptr) {
        GameObject& o = engine.world().createObject(name);
        o.transform().setPosition(at);
        if (bodyType) {
            auto& rb = o.addComponent<Rigidbody2D>();
            rb.bodyType = bodyType;
            // Without gravity a dynamic box stays where the test put it, so only moves made by the
            // test cause enters and exits.
            rb.setGravityScale(0);
            // Compared as std::string because == on two char pointers would compare addresses, not
            // text.
            rb.setKinematic(std::string(bodyType) == "kinematic");
        }
        auto& c = o.addComponent<BoxCollider2D>();
        c.isTrigger = trigger;
        c.setEnabled(false); // re-attach with the fields set
        c.setEnabled(true);
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(1.0f / 120);
    }
};

} // namespace

// A hazard moved by code (no body) entering the chicken (dynamic), and a code-moved zone
// passing a kinematic projectile: both sides hear of it, in and out.
TEST_F(PhysicsFixture, CodeMovedTriggerReachesBodiesOfEveryKind) {
    for (const char* kind : {"dynamic", "kinematic"}) {
        GameObject& chicken = box("chicken", {0, 0, 0}, false, kind);
        auto& chickenLog = chicken.addComponent<TriggerLog>();
        GameObject& hazard = box("hazard", {5, 0, 0}, true);
        auto& hazardLog = hazard.addComponent<TriggerLog>();
        frames(2);
        EXPECT_EQ(chickenLog.enters, 0) << kind;
        hazard.transform().setPosition({0.2f, 0, 0});
        frames(2);
        EXPECT_EQ(chickenLog.enters, 1) << kind;
        EXPECT_EQ(hazardLog.enters, 1) << kind;
        hazard.transform().setPosition({5, 0, 0});
        frames(2);
        EXPECT_EQ(chickenLog.exits, 1) << kind;
        // Both objects go before the next body type is tried; a leftover box at the origin would
        // add its own enters to the counts.
        engine.world().destroy(chicken);
        engine.world().destroy(hazard);
        frames(1);
    }
}

TEST_F(PhysicsFixture, LeaveIsDeliveredWhenTheZoneIsDestroyedOrSwitchedOff) {
    GameObject& chicken = box("chicken", {0, 0, 0}, false, "dynamic");
    auto& log = chicken.addComponent<TriggerLog>();
    GameObject& zone = box("zone", {0, 0, 0}, true);
    frames(2);
    ASSERT_EQ(log.enters, 1);
    zone.setActive(false);
    // Checked with no frame in between: switching the zone off delivers the exit within setActive
    // itself, while the destroyed zone below is checked after a frame.
    EXPECT_EQ(log.exits, 1);
    zone.setActive(true);
    frames(2);
    EXPECT_EQ(log.enters, 2);
    engine.world().destroy(zone);
    frames(1);
    EXPECT_EQ(log.exits, 2);
}

TEST_F(PhysicsFixture, DynamicBodyFallsAndMovesItsObject) {
    GameObject& o = engine.world().createObject("egg");
    o.addComponent<Rigidbody2D>();
    o.addComponent<BoxCollider2D>();
    frames(60);
    // 60 frames are half a second; under a gravity of 9.81 a free fall covers about 1.2 units,
    // enough to pass -1.
    EXPECT_LT(o.transform().position().y, -1.0f);
}
