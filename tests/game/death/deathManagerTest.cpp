/*
 * Plays deaths through button taps, timed frames and direct calls to the death manager, then
 * checks what each choice leaves in the static run state, the menus and the tally. After start()
 * builds a scene, die() opens the revive menu, or goes straight to the meter when canRevive is 0.
 * Giving up leads from the menu to the meter, where the coins can be doubled or the run restarted.
 * Game's fields outlive an engine, so each pass of a loop resets the run state before start() and
 * shuts down and releases its engine at the end.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/death/DeathSceneFixture.h"
#include "game/run/backgroundScroller.h"
#include "game/save/Savesystem.h"

namespace game {
namespace {

using PkTools::RewardedOutcome;
using testsupport::DeathButtons;
using testsupport::DeathSceneFixture;

using DeathManagerTest = DeathSceneFixture;

// Returns a copy, so a position taken before a hit or a revive can be compared with a later one. A
// scene with an object tagged Player must be loaded, because the lookup is used without a null
// check.
engine::Vec3 where(engine::Engine& e) {
    return e.world().findWithTag("Player")->transform().position();
}

// A revive costs 200: a total of 250 drops to 50 and 500 drops to 300, while 199 is one coin
// short, so nothing is charged and the chicken stays dead. The run's coins end at 50, equal to the
// total, in the first case and at 100, below it, in the second.
TEST_F(DeathManagerTest, CoinReviveTakesTheRunsCoinsFirst) {
    struct Case {
        int allCoins, coins;
        bool revived;
        int allCoinsAfter, coinsAfter;
    };
    // The run's coins are part of the total and never stay above it: the game's frame step would
    // raise the total back to them and refund part of the price.
    for (const Case c :
         {Case{250, 150, true, 50, 50}, Case{500, 300, true, 300, 100}, Case{199, 0, false, 199, 0}}) {
        SCOPED_TRACE(c.allCoins);
        testsupport::resetRunState();
        start();
        Game::allCoins = c.allCoins;
        Game::coins = c.coins;
        die();
        tap(DeathButtons::coinRevive);
        seconds(0.1f);
        EXPECT_EQ(Game::allCoins, c.allCoinsAfter);
        EXPECT_EQ(Game::coins, c.coinsAfter);
        EXPECT_EQ(Game::started, c.revived);
        EXPECT_EQ(!chicken().isDead(), c.revived);
        // A coin revive uses up every further revive, while a refused one leaves the count at 2.
        EXPECT_EQ(Game::canRevive, c.revived ? 0 : 2);
        EXPECT_EQ(tally().revives, c.revived ? 1 : 0);
        e->shutdown();
        e.reset();
    }
}

TEST_F(DeathManagerTest, AfterACoinReviveTheNextDeathGoesToTheMeter) {
    start();
    // Enough for two revives at 200, so it is not a lack of coins that sends the second death to
    // the meter.
    Game::allCoins = 400;
    die();
    tap(DeathButtons::coinRevive);
    seconds(1.2f);
    EXPECT_TRUE(activeAt("DeathMenu/Panel/firsResume"));
    // Without this wait the second hit would fall into the invulnerable time after the revive.
    seconds(5); // the revive's blink window
    die();
    EXPECT_EQ(stateOf("DeathCanvas/DeathMenu"), "Hidden");
    EXPECT_EQ(stateOf("DeathCanvas/DeathMeter"), "Shown");
}

TEST_F(DeathManagerTest, VideoReviveForEveryOutcome) {
    for (RewardedOutcome outcome :
         {RewardedOutcome::Completed, RewardedOutcome::ClosedEarly, RewardedOutcome::Failed}) {
        const bool watched = outcome == RewardedOutcome::Completed;
        SCOPED_TRACE(static_cast<int>(outcome));
        testsupport::resetRunState();
        start(outcome);
        seconds(0.5f);
        // Taken before the hit, because the body is moved afterwards and the revive has to bring x
        // back to this value.
        const engine::Vec3 hitAt = where(*e);
        die();
        e->world().findWithTag("Player")->transform().setPosition({1, 4, 0}); // moved while it lay dead
        tap(DeathButtons::videoRevive);
        seconds(0.1f); // the report comes through the SDK's queue
        EXPECT_EQ(Game::started, watched);
        EXPECT_EQ(!chicken().isDead(), watched);
        EXPECT_EQ(tally().revives, watched ? 1 : 0);
        // A video closed early or failed costs the player nothing: the menu stays open and another
        // choice can still be made.
        EXPECT_EQ(stateOf("DeathCanvas/DeathMenu"), watched ? "Closing" : "Open");
        if (watched) {
            EXPECT_FLOAT_EQ(where(*e).x, hitAt.x);
            EXPECT_TRUE(chickenDeath::canBlink);
            EXPECT_TRUE(Game::isInvulnerability);
            // Unlike a coin revive, which sets this to 0, a video revive leaves it at 2, so the
            // next death opens the menu again.
            EXPECT_EQ(Game::canRevive, 2);
            seconds(1);
            // The next menu offers the second group.
            EXPECT_FALSE(activeAt("DeathMenu/Panel/firsResume"));
            EXPECT_TRUE(activeAt("DeathMenu/Panel/secondResume"));
            // About 5.6 s have now passed since the tap, enough for the invulnerable time to run
            // out.
            seconds(4.5f);
            EXPECT_FALSE(Game::isInvulnerability);
        }
        e->shutdown();
        e.reset();
    }
}

TEST_F(DeathManagerTest, ALateVideoRewardIsIgnored) {
    start();
    Game::allCoins = 400;
    die();
    tap(DeathButtons::coinRevive);
    const engine::Vec3 at = where(*e);
    manager().restartAgain(); // the report of a video asked for before the coin revive
    // Still the one revive bought with coins: a reward that finds the chicken alive neither counts
    // nor moves it.
    EXPECT_EQ(tally().revives, 1);
    EXPECT_FLOAT_EQ(where(*e).y, at.y);
    // After giving up, a reward revives nobody either.
    seconds(6);
    // The coin revive left canRevive at 0, so this death goes to the meter, where a reward comes
    // too late.
    die();
    manager().restartAgain();
    EXPECT_TRUE(chicken().isDead());
}

TEST_F(DeathManagerTest, AVideoRewardAfterTheSceneIsGoneDoesNothing) {
    start();
    die();
    manager().restartTrigger(); // the report waits in the SDK's queue for the next frame
    // No frame may run between the request and this load; otherwise the report would reach the old
    // scene while it still exists.
    ASSERT_TRUE(e->scenes().loadNow(1));
    seconds(0.2f);
    EXPECT_EQ(tally().revives, 0);
    EXPECT_FALSE(Game::started);
}

TEST_F(DeathManagerTest, CoinDoublingOnceForEveryOutcome) {
    for (RewardedOutcome outcome :
         {RewardedOutcome::Completed, RewardedOutcome::ClosedEarly, RewardedOutcome::Failed}) {
        const bool watched = outcome == RewardedOutcome::Completed;
        SCOPED_TRACE(static_cast<int>(outcome));
        testsupport::resetRunState();
        start(outcome);
        Game::coins = 40;
        Game::allCoins = 1000;
        die();
        tap(DeathButtons::giveUp);
        seconds(1.5f);
        tap(DeathButtons::doubleAd);
        seconds(0.1f);
        EXPECT_EQ(Game::DoubledCoins, watched ? 80 : 0);
        // The run's 40 coins are already in the 1000, so doubling adds only the other 40, although
        // DoubledCoins shows 80.
        EXPECT_EQ(Game::allCoins, watched ? 1040 : 1000);
        const auto* image = named("DeathCanvas")
                                .transform()
                                .find("DeathMeter/Panel/DoubleAd")
                                ->gameObject()
                                .getComponent<engine::Image>();
        // Half transparency marks the offer as used; after a failed or closed video it stays fully
        // visible.
        EXPECT_FLOAT_EQ(image->color().a, watched ? 0.5f : 1.0f);
        manager().doubleCoin(); // a second doubling, or the first by hand
        // Both paths meet here: after a watched video the call adds nothing, and after the other
        // outcomes it adds the 40 for the first time.
        EXPECT_EQ(Game::allCoins, 1040);
        e->shutdown();
        e.reset();
    }
}

TEST_F(DeathManagerTest, MeterFillsToTheChunksReached) {
    struct Case {
        int chunks;
        bool completed;
        float full;
    };
    // An unfinished run fills the bar to its own chunk count, and a completed one fills it to 35
    // whatever the count, here 12.
    for (const Case c : {Case{12, false, 12}, Case{12, true, 35}}) {
        testsupport::resetRunState();
        start();
        Game::allChunks = c.chunks;
        Game::Completed = c.completed;
        // Skips the revive menu, so the meter opens without a tap on give up.
        Game::canRevive = 0;
        die();
        EXPECT_FALSE(activeAt("DeathMeter/Panel/Meter"));
        seconds(1);
        ASSERT_TRUE(activeAt("DeathMeter/Panel/Meter"));
        const auto* bar = named("DeathCanvas")
                              .transform()
                              .find("DeathMeter/Panel/Meter/Bar")
                              ->gameObject()
                              .getComponent<engine::Slider>();
        const float from = bar->value();
        seconds(4);
        EXPECT_NEAR(bar->value() - from, 2, 0.02); // 0.5 a second
        // At 0.5 a second the longer fill, 35, needs 70 s, so the bar has long stopped by now.
        seconds(80);
        EXPECT_NEAR(bar->value(), c.full, 0.01); // within the last step
        e->shutdown();
        e.reset();
    }
}

// The order matters: score and coins must reach the file before the reset clears them. The best
// score and the total survive the restart, while everything that belongs to the run goes back to
// its start value.
TEST_F(DeathManagerTest, RestartSavesFirstThenLeavesNothingOfTheRun) {
    start();
    Game::score = 120;
    Game::coins = 30;
    Game::allCoins = 30;
    Game::eggs = 24;
    Game::allChunks = 9;
    backgroundScroller::WorldNumber = 2;
    die();
    Game::isShield = true; // flags a run can leave behind
    Game::cantHatch = true;
    chickenDeath::canBlink = true;
    tap(DeathButtons::giveUp);
    seconds(1.5f);
    tap(DeathButtons::restart);
    tap(DeathButtons::restart); // a second press while the first is on its way
    seconds(0.2f);
    // Loading before the writer is done could find no file or an incomplete one.
    e->files().finish(); // the file is written on the writer's thread
    const auto saved = Savesystem::LoadPlayer(*e);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->highscore, 120);
    EXPECT_EQ(saved->gold, 30);
    EXPECT_EQ(Game::score, 0);
    EXPECT_EQ(Game::coins, 0);
    EXPECT_EQ(Game::eggs, 0);
    EXPECT_EQ(Game::allChunks, 0);
    EXPECT_EQ(Game::bestScore, 120);
    EXPECT_EQ(Game::allCoins, 30);
    EXPECT_EQ(backgroundScroller::WorldNumber, 0);
    EXPECT_FALSE(Game::isShield);
    EXPECT_FALSE(Game::cantHatch);
    EXPECT_FALSE(Game::started);
    EXPECT_FALSE(Game::paused);
    EXPECT_FALSE(chickenDeath::canBlink);
    // One, not two: the second press must not count as another restart, and the tally below checks
    // the same.
    EXPECT_EQ(Game::toShowAd, 1);
    EXPECT_EQ(tally().restarts, 1);
    // A fresh scene: the menus closed, the chicken alive.
    EXPECT_EQ(stateOf("DeathCanvas/DeathMeter"), "Hidden");
    EXPECT_FALSE(chicken().isDead());
}

} // namespace
} // namespace game
