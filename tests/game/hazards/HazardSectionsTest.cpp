// Saw, mask and acorn sections inside a fixture chunk: arming, the warning, release timing,
// the paths the hazards take (inside their own chunk), and disarming.
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/hazards/AcornManager.h"
#include "game/hazards/MaskSpawner.h"
#include "game/hazards/SawFinisher.h"
#include "game/hazards/SawHelper.h"
#include "game/hazards/SawSpawner.h"
#include "game/hazards/platformPatrol.h"
#include "game/run/Game.h"
#include "game/support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using testsupport::runFrames;

class HazardSectionsTest : public testsupport::LevelSceneFixture {
protected:
    engine::GameObject& placeChunk(float y) {
        const engine::Template* t = e->assets().findTemplate("templates/chunks/HazardChunk");
        engine::GameObject* chunk = e->instantiate(*t, {0, y, 0}, {}, &named("Level").transform());
        runFrames(*e, 1);
        return *chunk;
    }
    static engine::GameObject& part(engine::GameObject& chunk, const char* path) {
        engine::Transform* t = chunk.transform().find(path);
        if (!t) throw std::runtime_error(std::string("no ") + path);
        return t->gameObject();
    }
    template <class T> static T& in(engine::GameObject& chunk, const char* path) {
        return *part(chunk, path).getComponent<T>();
    }
    // Runs frames until `seconds` of game time have passed.
    void play(float seconds) { runFrames(*e, static_cast<int>(std::lround(seconds / testsupport::kFrame))); }
    static std::size_t released(engine::GameObject& parent) { return parent.transform().childCount(); }
    static engine::Vec3 at(engine::GameObject& o) { return o.transform().position(); }
};

TEST_F(HazardSectionsTest, ASawSectionWarnsOnceAndReleasesOneSawPerInterval) {
    engine::GameObject& chunk = placeChunk(0);
    SawSpawner& saws = in<SawSpawner>(chunk, "SawZone");
    engine::GameObject& start = part(chunk, "SawStart");
    play(3);
    EXPECT_EQ(released(start), 0u); // armed: nothing before the chicken comes
    saws.onTriggerEnter(chickenCollider());
    runFrames(*e, 1);
    EXPECT_EQ(stateOf("Warnings"), "Entered");
    EXPECT_EQ(stateOf("WarningsBelow"), "Idle");
    EXPECT_EQ(released(start), 0u);
    play(1.5f - 2 * testsupport::kFrame);
    EXPECT_EQ(released(start), 0u);
    runFrames(*e, 2);
    EXPECT_EQ(released(start), 1u); // the first saw SpawnTimer after the warning
    const float timer = saws.Timer;
    saws.onTriggerEnter(chickenCollider()); // a second entry changes nothing
    EXPECT_EQ(saws.Timer, timer);
    EXPECT_FALSE(saws.CanTrigger);
    // A long frame releases one saw; the rest of it waits in Timer.
    e->frame(5.0f);
    EXPECT_EQ(released(start), 2u);
    EXPECT_NEAR(saws.Timer, 5.0f + timer - 1.5f, 1e-3f);
    // Only one template exists for SawQuantity 5: every saw is that one.
    for (engine::Transform* saw : start.transform().children())
        EXPECT_EQ(saw->gameObject().name(), "TestSaw");
}

TEST_F(HazardSectionsTest, ASawShuttlesBetweenThePointsOfItsOwnChunk) {
    placeChunk(0); // an older saw chunk below, with points of the same names
    engine::GameObject& chunk = placeChunk(12);
    in<SawSpawner>(chunk, "SawZone").onTriggerEnter(chickenCollider());
    play(1.5f + testsupport::kFrame);
    engine::GameObject& saw = part(chunk, "SawStart/TestSaw");
    runFrames(*e, 1);
    platformPatrol& mover = *saw.getComponent<platformPatrol>();
    ASSERT_EQ(mover.waypoints.size(), 2u); // the template's empty list was given its two slots
    EXPECT_EQ(mover.waypoints[0].get(), &part(chunk, "FirstSawPosition"));
    EXPECT_EQ(mover.waypoints[1].get(), &part(chunk, "SecondSawPosition"));
    EXPECT_EQ(mover.speed, 3.25f); // band 1
    // From its start (-3, 20) it heads for the first point; it turns once within the arrival
    // radius (0.5) of a point, so with the points at -2 and 2 it shuttles between -1.5 and 1.5.
    const float perFrame = 3.25f * testsupport::kFrame;
    float x = at(saw).x, highest = x, lowestAfterTurn = highest + 100;
    bool turned = false;
    for (int frame = 0; frame < 480; ++frame) {
        runFrames(*e, 1);
        const float now = at(saw).x;
        ASSERT_LE(std::abs(now - x), perFrame + 1e-4f);
        ASSERT_EQ(at(saw).y, 20.0f);
        ASSERT_EQ(at(saw).z, 0.0f);
        if (frame == 0) {
            EXPECT_GT(now, x); // towards FirstSawPosition first
        }
        if (now < x && !turned) turned = true;
        highest = std::max(highest, now);
        if (turned) lowestAfterTurn = std::min(lowestAfterTurn, now);
        x = now;
    }
    EXPECT_NEAR(highest, 1.5f, perFrame);
    EXPECT_NEAR(lowestAfterTurn, -1.5f, perFrame);
}

TEST_F(HazardSectionsTest, ASawKeepsTheSpeedItWasMadeWith) {
    engine::GameObject& chunk = placeChunk(0);
    Game::HatchTimer = 0.3f;
    Game::MaximumSpeed = true;
    SawSpawner& saws = in<SawSpawner>(chunk, "SawZone");
    saws.onTriggerEnter(chickenCollider());
    play(1.0f + 2 * testsupport::kFrame); // the maximum-speed interval
    ASSERT_EQ(released(part(chunk, "SawStart")), 1u);
    Game::MaximumSpeed = false;
    Game::HatchTimer = 0.8f;
    runFrames(*e, 1);
    EXPECT_EQ(part(chunk, "SawStart/TestSaw").getComponent<platformPatrol>()->speed, 4.5f);
    EXPECT_EQ(saws.SpawnTimer, 1.5f); // the spawner follows the band every frame
}

TEST_F(HazardSectionsTest, MasksComeInWavesFromEachPointThatHasAnEnd) {
    engine::GameObject& chunk = placeChunk(0);
    MaskSpawner& masks = in<MaskSpawner>(chunk, "MaskZone");
    EXPECT_EQ(masks.Timer, 1.5f);
    engine::log::LogCapture capture;
    masks.onTriggerEnter(chickenCollider());
    runFrames(*e, 1);
    EXPECT_EQ(stateOf("WarningsLeft"), "Entered");
    engine::GameObject& left = part(chunk, "MaskLeft");
    play(2.05f - 2 * testsupport::kFrame);
    EXPECT_EQ(released(left), 1u); // only the end point so far
    runFrames(*e, 2);
    ASSERT_EQ(released(left), 2u); // the first wave, SpawnTimer - 1.5 after the warning
    EXPECT_EQ(released(part(chunk, "MaskNoEnd")), 0u);
    EXPECT_TRUE(capture.contains(engine::log::Level::Error,
                                 "MaskSpawner: a spawn point is missing or has no end point child"));
    engine::GameObject& mask = left.transform().child(1)->gameObject();
    runFrames(*e, 1);
    platformPatrol& mover = *mask.getComponent<platformPatrol>();
    EXPECT_EQ(mover.waypoints[0].get(), &left);
    EXPECT_EQ(mover.waypoints[1].get(), &part(chunk, "MaskLeft/MaskEnd"));
    EXPECT_EQ(mover.speed, 1.25f);
    // Leaves its point (-3, 6) for the end (3, 6) at 1.25 units a second.
    play(2.0f);
    EXPECT_NEAR(at(mask).x, -0.5f, 0.05f);
    play(3.6f);
    EXPECT_NEAR(at(mask).x, 1.0f, 0.05f); // turned half a unit before the end, on its way back
    EXPECT_EQ(released(left), 3u);        // the next wave came 3.55 s after the first
}

TEST_F(HazardSectionsTest, AcornsFallInBurstsOfFifteenWithATenSecondPause) {
    engine::GameObject& chunk = placeChunk(0);
    engine::GameObject& zone = part(chunk, "AcornZone");
    AcornManager& acorns = *zone.getComponent<AcornManager>();
    acorns.onTriggerEnter(chickenCollider());
    runFrames(*e, 1);
    EXPECT_EQ(stateOf("Warnings"), "Entered");
    EXPECT_EQ(stateOf(part(chunk, "Stones")), "Entered");
    play(1.5f * 15 + 0.05f);
    EXPECT_EQ(released(zone), 15u); // lines are children of the acorn spawner
    runFrames(*e, 1);
    EXPECT_EQ(stateOf(part(chunk, "Stones")), "Left"); // blocked before a sixteenth could fall
    EXPECT_EQ(acorns.Lines, 0);
    EXPECT_FALSE(acorns.CanSpawn);
    play(9.9f);
    EXPECT_EQ(released(zone), 15u);
    play(0.2f);
    EXPECT_EQ(stateOf(part(chunk, "Stones")), "Entered");
    EXPECT_TRUE(acorns.CanSpawn);
    play(1.5f);
    EXPECT_EQ(released(zone), 16u);
}

TEST_F(HazardSectionsTest, AnAcornLineFallsBetweenThePointsOfItsChunkAtFourUnitsASecond) {
    engine::GameObject& chunk = placeChunk(0);
    engine::GameObject& zone = part(chunk, "AcornZone");
    zone.getComponent<AcornManager>()->onTriggerEnter(chickenCollider());
    play(1.5f + 2 * testsupport::kFrame);
    ASSERT_EQ(released(zone), 1u);
    engine::GameObject& line = zone.transform().child(0)->gameObject();
    EXPECT_NEAR(at(line).y, 11.0f, 0.1f); // appears at AcornSpawn
    runFrames(*e, 1);
    EXPECT_EQ(line.getComponent<platformPatrol>()->speed, 4.0f);
    play(2.0f);
    EXPECT_NEAR(at(line).y, 3.0f, 0.1f);
    play(2.0f);
    EXPECT_NEAR(at(line).y, 0.0f, 0.1f); // turned 0.5 above AcornBelow and on its way up
}

TEST_F(HazardSectionsTest, TheFinisherDisarmsTheSawsPresentAndTheWarningLeaves) {
    engine::GameObject& chunk = placeChunk(0);
    engine::GameObject& start = part(chunk, "SawStart");
    in<SawSpawner>(chunk, "SawZone").onTriggerEnter(chickenCollider());
    play(1.5f + 2 * testsupport::kFrame);
    ASSERT_EQ(released(start), 1u);
    engine::GameObject& old = start.transform().child(0)->gameObject();
    // A moving pattern with the tag but no falling hazard is passed over.
    e->world().createObject("Pattern").setTag("SawPattern");
    in<SawFinisher>(chunk, "Finisher").onTriggerEnter(chickenCollider());
    runFrames(*e, 1);
    EXPECT_FALSE(old.transform().find("Hit")->gameObject().getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(stateOf(part(chunk, "FinishDisplay")), "Left");
    const float x = at(old).x;
    runFrames(*e, 10);
    EXPECT_NE(at(old).x, x); // still moving
    play(1.5f);
    ASSERT_EQ(released(start), 2u);
    engine::GameObject& later = start.transform().child(1)->gameObject();
    EXPECT_TRUE(later.transform().find("Hit")->gameObject().getComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(HazardSectionsTest, AMoverWithoutAPathStandsStill) {
    engine::GameObject& o = e->world().createObject("Platform");
    o.transform().setPosition({1, 2, 3});
    platformPatrol& mover = o.addComponent<platformPatrol>();
    mover.speed = 5;
    runFrames(*e, 5);
    EXPECT_EQ(o.transform().position(), (engine::Vec3{1, 2, 3}));
    engine::GameObject& point = e->world().createObject("Point");
    point.transform().setPosition({4, 2, 0});
    mover.waypoints = {engine::ObjectRef(&point)};
    runFrames(*e, 12);
    EXPECT_NEAR(o.transform().position().x, 1.5f, 1e-4f);
    e->world().destroy(point);
    runFrames(*e, 1);
    const float x = o.transform().position().x;
    runFrames(*e, 12);
    EXPECT_EQ(o.transform().position().x, x);
}

} // namespace
} // namespace game
