// What the autoplay player makes of shots, petals, skull markers, shooters, trash and sliders:
// where each will be over the next two seconds and when it bites.
#include "game/autoplay/PatternReader.h"
#include "game/autoplay/PatternForecast.h"
#include "game/hazards/SkullsManager.h"
#include "game/hazards/petalShoot.h"
#include "game/hazards/shooting.h"
#include "game/hazards/wallSlider.h"
#include "game/support/HazardSceneFixture.h"

#include <gtest/gtest.h>

namespace game::autoplay {
namespace {

using testsupport::kFrame;
using testsupport::runFrames;

class PatternReaderTest : public testsupport::HazardSceneFixture {
protected:
    // Reads and forecasts with the view around the chicken.
    void look() {
        ObstacleModel model;
        model.hasChicken = true;
        model.chicken.at = chicken().transform().position().xy();
        model.viewBottom = model.chicken.at.y - 6;
        model.viewTop = model.chicken.at.y + 6;
        reader.read(*e, model, seen);
        forecast.forecast(seen);
    }
    // Whether a box at `at` (the chicken's size) is struck at `t` seconds from the look.
    bool struck(engine::Vec2 at, float t) const {
        return forecast.hits(Chicken{at}.box(), static_cast<int>(t / HazardForecast::step));
    }
    std::size_t tracksOf(PatternTrack::Kind kind) const {
        return static_cast<std::size_t>(std::count_if(seen.tracks.begin(), seen.tracks.end(),
                                                      [&](const PatternTrack& t) { return t.kind == kind; }));
    }

    PatternReader reader;
    PatternModel seen;
    PatternForecast forecast;
};

TEST_F(PatternReaderTest, AnArrowIsSeenFlyingAlongItsLine) {
    chicken().transform().setPosition({0, 0, 0});
    make("templates/hazards/Arrow", {-3, 1, 0});
    runFrames(*e, 4);
    look();
    ASSERT_EQ(tracksOf(PatternTrack::Kind::Ballistic), 1u);
    EXPECT_FALSE(struck({0, 1}, 0));       // not there yet
    EXPECT_TRUE(struck({0, 1}, 0.5f));     // 3 units at 5.5 a second
    EXPECT_FALSE(struck({0, 2.2f}, 0.5f)); // above its line
    EXPECT_EQ(seen.ids.size(), 1u);        // the waypoint forecast leaves it to this one
}

TEST_F(PatternReaderTest, APetalIsSeenHomingOnWhereTheChickenWas) {
    chicken().transform().setPosition({1, 3, 0});
    make("templates/hazards/Petal", {-1, 0, 0});
    runFrames(*e, 1);
    chicken().transform().setPosition({-1.5f, 5, 0});
    play(0.5f);
    look();
    ASSERT_EQ(tracksOf(PatternTrack::Kind::Petal), 1u);
    EXPECT_TRUE(struck({1, 3}, 1.5f));      // where the chicken was, once homed
    EXPECT_FALSE(struck({-1.5f, 5}, 1.5f)); // not where it is now
    play(1.0f);
    look();
    EXPECT_TRUE(struck({1, 3}, 0.5f));
    EXPECT_FALSE(struck({1, 3}, 1.1f)); // burst by then
}

TEST_F(PatternReaderTest, SkullMarkersAnnounceAStrikeTwoSecondsAfterTheyAppeared) {
    chicken().transform().setPosition({0, 8, 0});
    auto& skulls = e->world().createObject("Skulls").addComponent<SkullsManager>();
    skulls.Warning = {"templates/hazards/SkullWarning",
                      e->assets().findTemplate("templates/hazards/SkullWarning")};
    engine::GameObject& mark = e->world().createObject("Mark");
    mark.transform().setPosition({-1.8f, 10, 0});
    skulls.WarningPositions = {&mark.transform(), &mark.transform(), &mark.transform(), &mark.transform()};
    play(3.05f); // the first markers are out
    look();
    ASSERT_GE(tracksOf(PatternTrack::Kind::Window), 1u);
    EXPECT_FALSE(struck({-1.8f, 10}, 1.0f));
    EXPECT_TRUE(struck({-1.8f, 10}, 2.0f));
    EXPECT_FALSE(struck({1.8f, 10}, 2.0f)); // the other half
    play(1.0f);
    look(); // remembered: the strike is one second closer
    EXPECT_TRUE(struck({-1.8f, 10}, 1.0f));
}

TEST_F(PatternReaderTest, AShooterNeverSeenFiringKeepsTheChickenOutOfItsLineAndOneSeenKeepsItsBeat) {
    chicken().transform().setPosition({0, 0, 0});
    engine::GameObject& turret = make("templates/hazards/ShooterTurret", {-3, 1, 0});
    runFrames(*e, 1);
    look();
    const float y = turret.transform().find("Muzzle")->position().y;
    const engine::Vec2 middle{0, y}, nearMuzzle{-1.8f, y};
    // It would swell first (0.45 s), then its arrow needs 0.4 s to the middle.
    EXPECT_FALSE(struck(middle, 0.3f));
    EXPECT_TRUE(struck(middle, 1.0f));
    EXPECT_FALSE(struck(middle, 1.9f)); // looking again by then
    turret.getComponent<shooting>()->canShoot = true;
    play(0.55f); // the swelling has begun
    look();
    EXPECT_TRUE(struck(middle, 0.8f));
    play(2.0f);
    look();
    EXPECT_FALSE(struck(nearMuzzle, 0.1f)); // between two shots the line is free
    EXPECT_FALSE(struck(middle, 1.5f));
    play(1.5f);
    look();
    EXPECT_TRUE(struck(nearMuzzle, 1.9f)); // the next one is due
}

TEST_F(PatternReaderTest, ATrashPatternIsSeenFallingAndASliderComingOut) {
    chicken().transform().setPosition({0, 0, 0});
    make("templates/hazards/TrashPatternA", {0, 6, 0});
    engine::GameObject& slider = make("templates/hazards/WallSlider", {-3.9f, -2, 0});
    engine::GameObject& rest = e->world().createObject("Rest");
    engine::GameObject& out = e->world().createObject("Out");
    rest.transform().setPosition({-4.4f, -2, 0});
    out.transform().setPosition({-0.25f, -2, 0});
    auto& w = *slider.getComponent<wallSlider>();
    w.waypoints = {&rest, &out};
    w.current = 1;
    w.reachTimer = 1;
    runFrames(*e, 2);
    look();
    EXPECT_GT(tracksOf(PatternTrack::Kind::Ballistic), 3u); // each item of the pattern
    EXPECT_FALSE(struck({-2.8f, 0}, 0));
    EXPECT_TRUE(struck({-2.8f, 0}, 1.9f)); // 6 units at 0.35 g: about 1.9 s
    EXPECT_FALSE(struck({0.2f, 0}, 1.9f)); // its gap
    EXPECT_FALSE(struck({-1.5f, -2}, 0.5f));
    EXPECT_TRUE(struck({-1.5f, -2}, 1.9f)); // out of the wall after its wait
}

} // namespace
} // namespace game::autoplay
