// The rat itself: following, its fire timer, the hurt blink, and what a balloon strike takes away.
#include "engine/log/LogCapture.h"
#include "game/bosses/BossTally.h"
#include "game/bosses/RatFightFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testsupport::kFrame;
using testsupport::runFrames;

class RatManagerTest : public testsupport::RatFightFixture {};

TEST_F(RatManagerTest, AsleepItNeitherFollowsNorFiresAwakeItEasesToSixAboveTheChicken) {
    RatManager& r = makeRat(1);
    // Six above a chicken at y -2 is y 4, so the rat, starting from (0, 6), has to move on both
    // axes once awake.
    chicken().transform().setPosition({1.5f, -2, 0});
    play(1);
    EXPECT_EQ(r.transform().position().y, 6);
    EXPECT_EQ(shots(), 0);
    r.CanStart = true;
    runFrames(*e, 1);
    // One frame moves it 0.075 of the way.
    EXPECT_NEAR(r.transform().position().x, 1.5f * 0.075f, 1e-4);
    // 6 - 2 * 0.075 = 5.85 after the first frame.
    EXPECT_NEAR(r.transform().position().y, 6 + (4 - 6) * 0.075f, 1e-4);
    play(1);
    EXPECT_NEAR(r.transform().position().x, 1.5f, 1e-3);
    EXPECT_NEAR(r.transform().position().y, 4, 1e-3);
}

TEST_F(RatManagerTest, FiresInTheFrameTheDelayIsReachedAndKeepsTheRemainder) {
    RatManager& r = makeRat(1);
    r.ShootDelay = 0.1f;
    r.CanStart = true;
    // The frame covers two whole intervals of 0.1 s yet gives a single shot: one interval is taken
    // off the timer per frame, 0.25 - 0.1 = 0.15.
    e->frame(0.25f); // a long frame: one shot, 0.15 s kept toward the next
    EXPECT_EQ(shots(), 1);
    EXPECT_NEAR(r.shotTimer(), 0.15f, 1e-4);
    runFrames(*e, 1); // still above the delay: the next shot comes at once
    EXPECT_EQ(shots(), 2);
    // 0.15 plus the new frame, less the 0.1 of the second shot.
    EXPECT_NEAR(r.shotTimer(), 0.05f + kFrame, 1e-4);
    r.CanShoot = false;
    play(1);
    EXPECT_EQ(shots(), 2);
}

TEST_F(RatManagerTest, WithoutAChickenItHoversAndGoesOnFiring) {
    RatManager& r = makeRat(1);
    e->world().destroy(chicken());
    // Lets the removal of the chicken take effect before the rat wakes.
    runFrames(*e, 1);
    r.ShootDelay = 0.5f;
    r.CanStart = true;
    // With a 0.5 s interval the shots fall at about 0.5 and 1.0 s; the extra 0.05 s keeps the
    // second clear of the edge.
    play(1.05f);
    EXPECT_EQ(r.transform().position().y, 6);
    EXPECT_EQ(shots(), 2);
}

TEST_F(RatManagerTest, BlinksForTwoAndAHalfSecondsThenClearsTheChickensInvulnerability) {
    RatManager& r = makeRat(1);
    r.HurtSprite = {"bosses/rat_hurt"};
    auto& sprite = *r.gameObject().getComponent<engine::SpriteRenderer>();
    r.CanBlink = true;
    int toggles = 0;
    bool was = sprite.enabled();
    // Stops at 2.4 s, just short of the blink's end, so that the state during the blink can be
    // checked; the 0.15 s played afterwards crosses 2.5 s.
    for (int f = 0; f < static_cast<int>(2.4f / kFrame); ++f) {
        runFrames(*e, 1);
        // Counts changes of visibility between frames: 24 in 2.4 s is one about every 0.1 s. The
        // comma keeps both steps under the one `if`.
        if (sprite.enabled() != was) ++toggles, was = sprite.enabled();
        Game::isInvulnerability = true; // a potion taken meanwhile
    }
    EXPECT_NEAR(toggles, 24, 2);
    EXPECT_TRUE(r.CanBlink);
    EXPECT_EQ(sprite.sprite().id, "bosses/rat_hurt");
    play(0.15f);
    EXPECT_FALSE(r.CanBlink);
    EXPECT_TRUE(sprite.enabled());
    EXPECT_EQ(sprite.sprite().id, "bosses/rat");
    EXPECT_FALSE(Game::isInvulnerability); // as designed: the blink's end cuts that window short
}

// One call of DestroyBalloons on a rat with three balloons, the last hidden, and what must be left
// a frame later. Where ratGone is true, delayAfter is not looked at.
struct DestroyCase {
    const char* name;
    int destroy, able;
    float delay;
    std::vector<bool> aliveAfter; // balloons 0..2
    bool ratGone;
    float delayAfter;
    const char* error; // the error line, or empty
};

class DestroyBalloonsTest : public RatManagerTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyBalloonsTest, RemovesSwitchesOnAndSetsTheInterval) {
    const DestroyCase& c = GetParam();
    RatManager& r = makeRat(3);
    // Hidden so that a row with `able` 2 has something to switch on, and so that a row with
    // another index shows it stays hidden.
    r.Baloons[2].get()->setActive(false);
    const engine::ObjectRef self(&r.gameObject());
    // A copy, because the rows that end the rat take r.Baloons away with it.
    const std::vector<engine::ObjectRef> balloons = r.Baloons;
    engine::log::LogCapture capture;
    r.DestroyBalloons(c.destroy, c.able, c.delay);
    runFrames(*e, 1);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(alive(balloons[i]), c.aliveAfter[i]) << i;
    EXPECT_EQ(!alive(self), c.ratGone);
    // r may be read only while the rat lives; after an ending call it refers to a removed
    // component.
    if (!c.ratGone) {
        EXPECT_FLOAT_EQ(r.ShootDelay, c.delayAfter);
        EXPECT_EQ(balloonShown(2), c.able == 2 && c.aliveAfter[2]);
    }
    // A row without a message also demands that no error line at all was logged.
    if (*c.error)
        EXPECT_TRUE(capture.contains(engine::log::Level::Error, c.error)) << c.error;
    else
        EXPECT_EQ(errors(capture), 0u);
}

// A bad argument spoils only its own part of the call: removing balloon 3 of 3 fails, yet balloon
// 2 is still switched on and the interval becomes 2. A delay of 0 leaves the 3 that the rat had,
// as makeRat() sets none.
INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyBalloonsTest,
    ::testing::Values(DestroyCase{"OneOfThree", 1, 2, 1.5f, {true, false, true}, false, 1.5f, ""},
                      DestroyCase{"ZeroEndsTheRat", 0, 2, 1.5f, {false, false, false}, true, 0, ""},
                      DestroyCase{"NegativeEndsTheRat", -1, 0, 0, {false, false, false}, true, 0, ""},
                      DestroyCase{"RemovePastTheEnd",
                                  3,
                                  2,
                                  2,
                                  {true, true, true},
                                  false,
                                  2,
                                  "RatManager on \"Rat\": no balloon 3 to remove (3 balloons)"},
                      DestroyCase{"SwitchOnPastTheEnd",
                                  1,
                                  7,
                                  2,
                                  {true, false, true},
                                  false,
                                  2,
                                  "RatManager on \"Rat\": no balloon 7 to switch on (3 balloons)"},
                      DestroyCase{"ZeroDelayKept",
                                  1,
                                  2,
                                  0,
                                  {true, false, true},
                                  false,
                                  3,
                                  "RatManager on \"Rat\": fire interval 0 ignored, keeping 3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatManagerTest, TheEndingCallCountsTheRatOnceAndFindsBalloonZeroGoneQuietly) {
    RatManager& r = makeRat(2);
    BossTally* tally = BossTally::of(*e);
    ASSERT_NE(tally, nullptr);
    engine::log::LogCapture capture;
    r.DestroyBalloons(0, 0, 0);
    // The rat is still reachable until the frame runs, so a second ending call must neither add
    // another "rat" to the tally nor log balloon 0 as missing.
    r.DestroyBalloons(0, 0, 0); // the same frame, before the removal
    runFrames(*e, 1);
    EXPECT_EQ(tally->bossesBeaten, std::vector<std::string>{"rat"});
    EXPECT_EQ(errors(capture), 0u);
}

} // namespace
} // namespace game
