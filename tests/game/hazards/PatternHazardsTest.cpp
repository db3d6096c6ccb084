// Skull strikes, trash drops, wall sliders, and the zones that switch stones, shooters and
// camera shakes.
#include "engine/log/LogCapture.h"
#include "game/hazards/SkullsManager.h"
#include "game/hazards/enemiesActivators.h"
#include "game/hazards/hazardShaker.h"
#include "game/hazards/platformPatrol.h"
#include "game/hazards/shakeDesactivator.h"
#include "game/hazards/shooting.h"
#include "game/hazards/stonesActivators.h"
#include "game/hazards/trashSpawning.h"
#include "game/hazards/trashWarning.h"
#include "game/hazards/wallSlider.h"
#include "game/support/HazardSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace game {
namespace {

using testsupport::kFrame;
using testsupport::runFrames;

// Shared base for the groups below, which build their hazards by hand in the fixture's scene. Time
// moves only when a test plays it, so every delay can be checked to within a few frames.
class PatternHazardsTest : public testsupport::HazardSceneFixture {
protected:
    // Makes a bare object to serve as a waypoint, marker position or zone. The world owns it, and
    // the reference is good only as long as the object lives there.
    engine::GameObject& point(const char* name, engine::Vec3 at) {
        engine::GameObject& o = e->world().createObject(name);
        o.transform().setPosition(at);
        return o;
    }
    engine::TemplateRef templateRef(const std::string& id) { return {id, e->assets().findTemplate(id)}; }
};

// ---------------- skulls ----------------

class SkullsTest : public PatternHazardsTest {
protected:
    // Sets up four skull rows, one animator per layout, and the given number of warning positions.
    // Fewer than four positions leave some patterns without a place for their markers.
    void build(int positions) {
        auto& m = point("Skulls", {0, 0, 0}).addComponent<SkullsManager>();
        const std::array<const char*, 4> rows{
            "templates/hazards/SkullRowLeft", "templates/hazards/SkullRowRight",
            "templates/hazards/SkullRowRight", "templates/hazards/SkullRowLeft"};
        for (int i = 0; i < 4; ++i)
            layouts[i] = &make(rows[i], {0, static_cast<float>(i) * 2, 0});
        m.FirstLayout = {layouts[0]->getComponent<engine::Animator>()};
        m.SecondLayout = {layouts[1]->getComponent<engine::Animator>()};
        m.ThirdLayout = {layouts[2]->getComponent<engine::Animator>()};
        m.ForthLayout = {layouts[3]->getComponent<engine::Animator>()};
        m.Warning = templateRef("templates/hazards/SkullWarning");
        // Position i stands at x = 10 + i, which lets record() read the index back from a marker's
        // place.
        for (int i = 0; i < positions; ++i)
            m.WarningPositions.emplace_back(
                &point("Mark", {10.0f + static_cast<float>(i), 0, 0}).transform());
        manager = &m;
    }
    // What happened when, in 15.5 s: "warn N" for a marker at position N, "strike N" for layout N.
    std::vector<std::pair<float, std::string>> record() {
        // Steps frame by frame and notes changes only, so a strike or a marker that lasts many
        // frames is listed once. Within a frame strikes are noted before warnings, which fixes the
        // order of entries that share a time.
        std::vector<std::pair<float, std::string>> out;
        // Last frame's state of each layout; a strike counts only on the frame in which the state
        // becomes Strike.
        std::array<std::string, 4> was;
        // Ids of the markers already listed. Ids are used instead of pointers because a later
        // object may be given the address of a destroyed marker.
        std::vector<std::uint64_t> markers;
        for (int f = 1; f <= static_cast<int>(15.5f / kFrame); ++f) {
            runFrames(*e, 1);
            const float t = static_cast<float>(f) * kFrame;
            for (int i = 0; i < 4; ++i) {
                const std::string now = stateOf(*layouts[i]);
                if (now == "Strike" && was[i] != "Strike")
                    out.push_back({t, "strike " + std::to_string(i + 1)});
                was[i] = now;
            }
            for (engine::GameObject* o : e->world().allObjects())
                if (o->templateId() == "templates/hazards/SkullWarning" &&
                    std::find(markers.begin(), markers.end(), o->id().key()) == markers.end()) {
                    markers.push_back(o->id().key());
                    out.push_back(
                        {t, "warn " + std::to_string(static_cast<int>(o->transform().position().x) - 10)});
                }
        }
        return out;
    }
    // Index i holds layout i + 1, the number that record() writes after "strike".
    std::array<engine::GameObject*, 4> layouts{};
    SkullsManager* manager = nullptr;
};

TEST_F(SkullsTest, PatternsStrikeInTurnEachAnnouncedTwoSecondsAhead) {
    build(4);
    // Layouts 2 and 4 take turns with 1 and 3, one pair every 5 s. Positions 2 and 3 announce the
    // first pair, positions 0 and 1 the second. The run stops at 15.5 s, just after the third
    // strike.
    const std::vector<std::pair<float, std::string>> expected = {
        {3, "warn 2"},  {3, "warn 3"},  {5, "strike 2"},  {5, "strike 4"},
        {8, "warn 0"},  {8, "warn 1"},  {10, "strike 1"}, {10, "strike 3"},
        {13, "warn 2"}, {13, "warn 3"}, {15, "strike 2"}, {15, "strike 4"},
    };
    const auto got = record();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(got[i].second, expected[i].second);
        // Three frames of slack absorb timers that fire on the first frame past their due time.
        EXPECT_NEAR(got[i].first, expected[i].first, 3 * kFrame);
    }
    EXPECT_EQ(countOf("templates/hazards/SkullWarning"), 0); // each marker stays two seconds
}

TEST_F(SkullsTest, AStrikeBitesOnlyWhileItsSkullsAreOut) {
    build(4);
    // Layout 2 is watched because it is in the pair that strikes first, at 5 s.
    engine::Transform& hits = *layouts[1]->transform().find("Hits");
    play(4.9f);
    EXPECT_FALSE(hits.gameObject().activeInHierarchy());
    play(0.2f);
    EXPECT_TRUE(hits.gameObject().activeInHierarchy());
    EXPECT_EQ(hits.child(0)->gameObject().tag(), "Hazard");
    // Now at 6.1 s: the hitboxes are gone again about a second after the strike began.
    play(1.0f);
    EXPECT_FALSE(hits.gameObject().activeInHierarchy());
}

// Only positions 0 and 1 exist, so the pair of layouts 2 and 4 strikes unannounced and logs an
// error. The other pair still gets its marker once, at 8 s, and all three rounds of two strikes
// take place, which makes six.
TEST_F(SkullsTest, MissingWarningPositionsShowNoMarkerButTheSkullsStillStrike) {
    build(2);
    engine::log::LogCapture capture;
    const auto got = record();
    EXPECT_TRUE(capture.contains(engine::log::Level::Error,
                                 "SkullsManager on \"Skulls\": no warning position 2 or no marker"));
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const auto& x) { return x.second == "warn 0"; }), 1);
    EXPECT_EQ(
        std::count_if(got.begin(), got.end(), [](const auto& x) { return x.second.rfind("strike", 0) == 0; }),
        6);
}

// ---------------- trash ----------------

class TrashTest : public PatternHazardsTest {
protected:
    // Builds the zone that starts a drop and the bottom that ends it. destroyAt is the height at
    // which a pattern counts as down; patterns appear 22 units above the zone and at its x, which
    // is 1 so that it differs from the bottom's 0.
    void build(float destroyAt, int patterns = 3) {
        engine::GameObject& zone = point("TrashZone", {1, 0, 0});
        auto& box = zone.addComponent<engine::BoxCollider2D>();
        box.size = {6.75f, 1};
        box.isTrigger = true;
        warning = &zone.addComponent<trashWarning>();
        const char* ids[] = {"templates/hazards/TrashPatternA", "templates/hazards/TrashPatternB",
                             "templates/hazards/TrashPatternC"};
        for (int i = 0; i < patterns; ++i)
            warning->trashPattern.push_back(templateRef(ids[i]));
        spawning = &point("TrashBottom", {0, 0, 0}).addComponent<trashSpawning>();
        spawning->ts = warning;
        spawning->DestroyPos = &point("DestroyPos", {0, destroyAt, 0}).transform();
        runFrames(*e, 1);
    }
    std::string warnings() { return stateOf(named("Warnings")); }
    std::vector<engine::GameObject*> patterns() { return tagged("TrashPatterns"); }

    trashWarning* warning = nullptr;
    trashSpawning* spawning = nullptr;
};

TEST_F(TrashTest, TheChickenStartsAWarnedDropThatRepeatsOnceEachPatternIsDown) {
    build(-5);
    warning->onTriggerEnter(thing("Hazard"));
    runFrames(*e, 1);
    EXPECT_EQ(warnings(), "Hidden"); // only the chicken starts it
    warning->onTriggerEnter(chickenCollider());
    runFrames(*e, 1);
    EXPECT_EQ(warnings(), "Warn");
    warning->onTriggerEnter(chickenCollider()); // once
    // One frame has run since the entry, so this stops two frames short of 2.5 s and the three
    // frames below carry the time past it.
    play(2.5f - 3 * kFrame);
    EXPECT_TRUE(patterns().empty());
    runFrames(*e, 3);
    ASSERT_EQ(patterns().size(), 1u);
    engine::GameObject* first = patterns()[0];
    EXPECT_EQ(first->transform().position().x, 1.0f);
    EXPECT_NEAR(first->transform().position().y, 22.0f, 0.01f);
    EXPECT_EQ(trashSpawning::trash.get(), first);
    // It falls by itself (gravity 0.35) and is removed at DestroyPos, 27 units down: about 4 s.
    const engine::ObjectRef falling(first);
    float fell = 0;
    // The reference turns false once the pattern is destroyed, whereas the raw pointer would be
    // left dangling. The limit of 8 s lets a pattern that never goes fail the check below instead
    // of looping forever.
    while (falling && fell < 8) {
        runFrames(*e, 1);
        fell += kFrame;
    }
    // From s = g * t * t / 2 follows t = sqrt(2 * s / g). With s = 27 and g = 0.35 * 9.81 = 3.43
    // that is about 3.97 s.
    EXPECT_NEAR(fell, std::sqrt(2 * 27 / (0.35f * 9.81f)), 0.1f);
    runFrames(*e, 1);
    EXPECT_FALSE(trashSpawning::trash);
    EXPECT_TRUE(patterns().empty());
    // The pause before the next warning is counted from the removal, so a full cycle waits 2.5 s
    // for the warning and another 2.5 s for the pattern.
    play(2.5f - 2 * kFrame);
    EXPECT_EQ(warnings(), "Hidden");
    runFrames(*e, 3);
    EXPECT_EQ(warnings(), "Warn"); // warned again, and the next pattern 2.5 s later
    play(2.5f);
    EXPECT_EQ(patterns().size(), 1u);
}

// Both patterns carry the same tag, so a lookup by tag could return the older one. The tracked
// pattern has to be the object that spawnTrash itself created.
TEST_F(TrashTest, ThePatternJustMadeIsTrackedEvenWithAnOlderOneStillFalling) {
    build(-5);
    engine::GameObject& older = make("templates/hazards/TrashPatternB", {0, 60, 0});
    warning->spawnTrash(0);
    ASSERT_EQ(patterns().size(), 2u);
    EXPECT_NE(trashSpawning::trash.get(), &older);
    EXPECT_EQ(trashSpawning::trash->templateId(), "templates/hazards/TrashPatternA");
}

TEST_F(TrashTest, APatternThatNeverReachesTheBottomEndsTheDrop) {
    build(-300); // the pattern goes after 12 s, before it falls that far
    warning->onTriggerEnter(chickenCollider());
    play(2.6f);
    ASSERT_EQ(patterns().size(), 1u);
    play(12.0f);
    EXPECT_TRUE(patterns().empty());
    EXPECT_FALSE(trashSpawning::trash);
    // Longer than the 5 s that a new warning and its drop would need, so an empty scene here means
    // the cycle has really ended.
    play(6.0f);
    EXPECT_TRUE(patterns().empty());
    EXPECT_EQ(warnings(), "Hidden");
}

TEST_F(TrashTest, PatternsAreDrawnOnlyFromTheListThereIs) {
    build(-5, 1);
    // Repeated because a single draw could hit index 0 by luck even if it were made from a longer
    // range than the one pattern listed.
    for (int i = 0; i < 10; ++i) {
        warning->cantWarning();
        EXPECT_EQ(trashSpawning::trash->templateId(), "templates/hazards/TrashPatternA");
    }
    engine::log::LogCapture capture;
    // The capture starts after the draws, so the error it finds comes from this index, which lies
    // past the end of the list.
    warning->spawnTrash(2);
    EXPECT_TRUE(
        capture.contains(engine::log::Level::Error, "trashWarning on \"TrashZone\": no trash pattern 2"));
}

// The half second gives the player time to see the pattern before its hitboxes switch on; the
// first frame checks that they do not start active.
TEST_F(TrashTest, ATrashPatternTurnsHarmfulHalfASecondAfterItAppears) {
    build(-5);
    warning->spawnTrash(1);
    engine::GameObject& pattern = *patterns()[0];
    engine::Transform& hits = *pattern.transform().find("Hits");
    runFrames(*e, 1);
    EXPECT_FALSE(hits.gameObject().activeInHierarchy());
    play(0.5f);
    EXPECT_TRUE(hits.gameObject().activeInHierarchy());
}

// ---------------- wall slider ----------------

TEST_F(PatternHazardsTest, AWallSliderWaitsShowsItsSkullSlidesAndComesBack) {
    engine::GameObject& slider = make("templates/hazards/WallSlider", {0, 0, 0});
    auto& w = *slider.getComponent<wallSlider>();
    w.waypoints = {&point("A", {0, 0, 0}), &point("B", {4, 0, 0})};
    w.reachTimer = 2;
    w.speed = 4;
    engine::GameObject& skull = *w.skull.get();
    struct Row {
        float t;
        float x;
        bool skullShown;
    };
    // It starts on waypoint 0: its arrival there at 2 s sends it on after another 2 s. Arrival is
    // within 0.5 of a waypoint.
    const float step = 4 * kFrame;
    // The skull appears for the last second of a wait, stays during the slide and hides on
    // arrival. The slide starts at 4 s, so at 4.5 s it has added 0.5 * 4 = 2. It stops at 3.5,
    // within 0.5 of B, at about 4.88 s, waits 2 s and heads back at about 6.88 s.
    const Row rows[] = {
        {0.5f, 0, false},       {1.5f, 0, true},
        {2.1f, step, false},    {3.5f, step, true},
        {4.5f, step + 2, true}, {5.2f, 3.5f, false},
        {6.5f, 3.5f, true},     {7.3f, 3.5f - 4 * (7.3f - 6.883f), true},
    };
    float now = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "at " << r.t << " s");
        // Plays only the time since the previous row, so the rows must be in rising order of time.
        play(r.t - now);
        now = r.t;
        EXPECT_NEAR(slider.transform().position().x, r.x, 0.08f);
        EXPECT_EQ(skull.activeSelf(), r.skullShown);
    }
}

TEST_F(PatternHazardsTest, AWallSliderThatWaitsUnderASecondShowsItsSkullAtOnceAndOneWithoutWaypointsStays) {
    engine::GameObject& slider = make("templates/hazards/WallSlider", {0, 0, 0});
    auto& w = *slider.getComponent<wallSlider>();
    w.waypoints = {&point("A", {0, 0, 0}), &point("B", {1, 0, 0})};
    w.reachTimer = 0.5f;
    w.speed = 4;
    play(0.6f); // arrived at A, waits 0.5 s with the skull shown at once
    EXPECT_TRUE(w.skull->activeSelf());
    // The timer began again on arrival at 0.5 s and has run for about 0.1 s, which shows that this
    // is the start of the second wait.
    EXPECT_LT(w.timer, 0.2f);

    // Three times its wait of 1 s, so it had every chance to move and stays only because it has no
    // waypoints.
    engine::GameObject& still = make("templates/hazards/WallSlider", {5, 5, 0});
    still.getComponent<wallSlider>()->reachTimer = 1;
    play(3);
    EXPECT_EQ(still.transform().position(), (engine::Vec3{5, 5, 0}));
}

// ---------------- zones ----------------

TEST_F(PatternHazardsTest, StoneZonesStartAndStopTheirMoversWhateverEntersThem) {
    // The cases share one stone and run in order, each starting from the state the last one left.
    // The first three switch it on whatever the tag, and the exit cases show that a zone with
    // isExit set stops it just as freely.
    struct Case {
        bool isExit;
        const char* tag;
        bool moving;
    };
    const Case cases[] = {{false, "Player", true},
                          {false, "Hazard", true},
                          {false, "", true},
                          {true, "Player", false},
                          {true, "TrashPatterns", false}};
    engine::GameObject& stone = make("templates/hazards/MovingStone", {0, 0, 0});
    auto& mover = *stone.getComponent<platformPatrol>();
    EXPECT_FALSE(mover.enabled()); // stones wait for their zone
    mover.waypoints = {&point("Left", {-2, 0, 0}), &point("Right", {2, 0, 0})};
    auto& zone = point("StoneZone", {}).addComponent<stonesActivators>();
    // This stone is destroyed while the zone still lists its mover; the zone has to pass over it
    // and still reach the other one.
    engine::GameObject& gone = make("templates/hazards/MovingStone", {0, 5, 0});
    zone.ms = {&mover, gone.getComponent<platformPatrol>()};
    e->world().destroy(gone);
    runFrames(*e, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "exit " << c.isExit << ", \"" << c.tag << "\"");
        zone.isExit = c.isExit;
        zone.onTriggerEnter(thing(c.tag));
        // Read after the switch, so the comparison shows real movement during the quarter second
        // and not just the enabled flag.
        const float x = stone.transform().position().x;
        play(0.25f);
        EXPECT_EQ(mover.enabled(), c.moving);
        EXPECT_EQ(stone.transform().position().x != x, c.moving);
    }
}

TEST_F(PatternHazardsTest, ShooterZonesLetShootersFireASecondAfterTheChickenAndStopThemAtOnce) {
    auto& a = *make("templates/hazards/ShooterTurret").getComponent<shooting>();
    auto& b = *make("templates/hazards/ShooterPlant").getComponent<shooting>();
    auto& entry = point("Entry", {}).addComponent<enemiesActivators>();
    auto& exit = point("Exit", {}).addComponent<enemiesActivators>();
    entry.st = exit.st = {&a, &b};
    exit.isExit = true;
    // The steps build on each other, and an empty text means that only time passes. After the
    // first entry 0.9 + 0.2 = 1.1 s go by, which is past the delay of one second.
    struct Step {
        const char* what;
        float after; // seconds played after the step
        bool shooting;
    };
    const Step steps[] = {
        {"something else enters", 2, false},
        {"the chicken enters", 0.9f, false},
        {"", 0.2f, true},
        {"the chicken leaves", 0, false},
        {"the chicken enters", 0.5f, false},
        {"the chicken leaves", 0.6f, true}, // the activation still to come undoes the early exit
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Turned into a string because == on two const char pointers would compare addresses, not
        // text.
        const std::string w = s.what;
        if (w == "something else enters") entry.onTriggerEnter(thing("Hazard"));
        if (w == "the chicken enters") entry.onTriggerEnter(chickenCollider());
        if (w == "the chicken leaves") exit.onTriggerEnter(chickenCollider());
        play(s.after);
        EXPECT_EQ(a.canShoot, s.shooting);
        EXPECT_EQ(b.canShoot, s.shooting);
    }
}

// A shake needs two things: a zone that has switched the shaker on, and a touch by something other
// than the chicken or an egg.
TEST_F(PatternHazardsTest, HazardsShakeTheCameraWhenSomethingButTheChickenOrAnEggTouchesThem) {
    auto& shaker = point("Crusher", {}).addComponent<hazardShaker>();
    auto& on = point("ShakeOn", {}).addComponent<shakeDesactivator>();
    auto& off = point("ShakeOff", {}).addComponent<shakeDesactivator>();
    on.hs = off.hs = {&shaker};
    off.isExit = true;
    runFrames(*e, 1);
    engine::Transform& camera = named("Camera").transform();
    // Touches the shaker and reports whether the camera left its place. It takes the largest
    // sideways offset over ten frames, since a shake swings both ways and may be near zero in any
    // single frame.
    const auto shakes = [&](const char* tag) {
        shaker.onTriggerEnter(thing(tag));
        float most = 0;
        for (int f = 0; f < 10; ++f) {
            runFrames(*e, 1);
            most = std::max(most, std::abs(camera.localPosition().x));
        }
        // Lets the shake die down, or its remainder would be counted for the next touch.
        play(0.3f);
        return most > 0.01f;
    };
    struct Case {
        const char* zone; // entered before the touch
        const char* tag;
        bool shake;
    };
    // The order matters, because the switch keeps its state between cases: the first runs before
    // any zone is entered, and the last shows that a shaker switched off can be switched on again.
    const Case cases[] = {
        {"", "Hazard", false}, // off until a zone switches it on
        {"on", "Hazard", true}, {"on", "", true},         {"on", "Player", false},
        {"on", "Egg", false},   {"off", "Hazard", false}, {"on", "TrashPatterns", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "after \"" << c.zone << "\", touched by \"" << c.tag << "\"");
        const std::string zone = c.zone;
        if (zone == "on") on.onTriggerEnter(thing("Hazard")); // any collider switches
        if (zone == "off") off.onTriggerEnter(thing(""));
        EXPECT_EQ(shakes(c.tag), c.shake);
    }
}

} // namespace
} // namespace game
