// The run state: what the creation step resets and takes from the save file, and the per-frame rules.
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"
#include "game/run/CameraFollow.h"
#include "game/save/NrbfWriter.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

using engine::log::Level;
using testsupport::runFrames;

// Game keeps its state in static members, which outlive a test and its engine, so the fixture
// resets them before and after each test. Without that, the result of one test would depend on
// which ran before it.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetRunState(); }
    void TearDown() override { testsupport::resetRunState(); }

    // Call this before createGame(), because the tests expect the saved values to be in place as
    // soon as that returns. A test that skips it runs as a first launch with no Game.save in the
    // folder.
    void writeSave(const PlayerData& data) {
        engine::testsupport::ScratchDirectory::write(scratch / "Game.save", encodePlayerData(data));
    }
    // The game scene's Game component, with a camera follow to switch.
    Game& createGame() {
        engine::GameObject& camera = e->world().createObject("Camera");
        follow = &camera.addComponent<CameraFollow>();
        engine::GameObject& holder = e->world().createObject("Game");
        // The holder stays inactive while the component is added and cf is set, so that activating
        // it below finds the camera link already in place.
        holder.setActive(false);
        Game& game = holder.addComponent<Game>();
        game.cf = follow;
        holder.setActive(true);
        return game;
    }

    // The order of these members matters: scratch is built first because the engine takes its
    // path, and it is destroyed last, after the engine has let go of the folder.
    engine::testsupport::ScratchDirectory scratch;
    std::unique_ptr<engine::Engine> e = testsupport::makeGameEngine(scratch.path());
    // Owned by the engine's world; null until createGame() runs.
    CameraFollow* follow = nullptr;
};

TEST_F(GameStateTest, FirstLaunchKeepsTheDefaultsAndSaysTheFileIsMissing) {
    engine::log::LogCapture log;
    createGame();
    // The speed used when there is no file is 0.005f, not the 0.015f that resetApplicationState()
    // sets, so this also shows that the load step has run.
    EXPECT_EQ(Game::rootSpeed, 0.005f);
    EXPECT_EQ(Game::allCoins, 0);
    EXPECT_EQ(Game::bestScore, 0);
    EXPECT_EQ(Game::howTutorial, 3);
    EXPECT_FALSE(Game::canFollow);
    EXPECT_TRUE(Game::saveLoadFinished);
    EXPECT_TRUE(log.contains(Level::Info, "存档文件不存在"));
    // A missing file is normal on a first launch and may be reported as information only.
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, Level::Error) << line.text;
    EXPECT_EQ(e->time().targetFrameRate(), 120);
    EXPECT_EQ(e->time().fixedDeltaTime(), Game::fixedStep);
}

TEST_F(GameStateTest, SavedProgressComesBackWithTheSkinsPairedAsStored) {
    // These two lines and the stored eggs = 99 and canF = true give the creation step two wrong
    // sources each. The 0 and false expected at the end can come from neither the old state nor
    // the file.
    Game::eggs = 7;
    Game::canFollow = true;
    writeSave({.highscore = 1234,
               .mostEggs = 250,
               .gold = 4321,
               .eggs = 99,
               .tutorialCounter = 1,
               .CanAD = true,
               .canF = true,
               .rootSensibility = 0.02f,
               .skinCap = true,
               .skinYellow = true,
               .skinBald = false,
               .skinCrow = true});
    engine::log::LogCapture log;
    createGame();
    EXPECT_TRUE(log.contains(Level::Info, "加载存档path：" + (scratch / "Game.save").string()));
    EXPECT_EQ(Game::bestScore, 1234);
    EXPECT_EQ(Game::allEggs, 250);
    EXPECT_EQ(Game::allCoins, 4321);
    EXPECT_EQ(Game::howTutorial, 1);
    EXPECT_TRUE(Game::CantShowAd);
    EXPECT_EQ(Game::rootSpeed, 0.02f);
    EXPECT_TRUE(Game::isBase);
    EXPECT_TRUE(Game::isShielder); // the yellow skin
    EXPECT_FALSE(Game::isPepper);  // the bald skin
    EXPECT_TRUE(Game::isCrow);
    // Written, never restored.
    EXPECT_EQ(Game::eggs, 0);
    EXPECT_FALSE(Game::canFollow);
}

// A run that ended by death or a reload must not hand its flags to the next one, while the
// progress and the counters kept across runs stay.
TEST_F(GameStateTest, TheCreationStepClearsWhatARunLeftSetAndKeepsTheProgress) {
    // Each value up to isLocked differs from what the creation step should leave, so a field it
    // forgets to reset fails its check below.
    Game::started = true;
    Game::paused = true;
    Game::cantHatch = true;
    Game::isShield = true;
    Game::isPotion = true;
    Game::canPotionEffect = true;
    Game::isFaster = true;
    Game::pTimer = 3;
    Game::isInvulnerability = true;
    Game::DelayForHit = true;
    Game::chickenLife = 3;
    Game::canRevive = 0;
    Game::HatchTimer = 0.3f;
    Game::MaximumSpeed = true;
    Game::coins = 40;
    Game::score = 95;
    Game::eggs = 19;
    Game::onCinematic = true;
    Game::isLocked = true;
    // From here on the fields must survive. No save is written in this test, so the load has
    // nothing to replace them with and 500, 70 and 800 have to come through untouched.
    Game::bestScore = 500;
    Game::allCoins = 70;
    Game::allEggs = 800;
    Game::muted = true;
    Game::isCrow = true;
    Game::toShowAd = 2;
    Game::coinCounter = 5;
    createGame();

    EXPECT_FALSE(Game::started);
    EXPECT_FALSE(Game::paused);
    EXPECT_FALSE(Game::cantHatch);
    EXPECT_FALSE(Game::isShield);
    EXPECT_FALSE(Game::isPotion);
    EXPECT_FALSE(Game::canPotionEffect);
    EXPECT_FALSE(Game::isFaster);
    EXPECT_EQ(Game::pTimer, 30.0f);
    EXPECT_FALSE(Game::isInvulnerability);
    EXPECT_FALSE(Game::DelayForHit);
    EXPECT_EQ(Game::chickenLife, 1);
    EXPECT_EQ(Game::canRevive, 2);
    EXPECT_EQ(Game::HatchTimer, Game::startHatchTimer);
    EXPECT_FALSE(Game::MaximumSpeed);
    EXPECT_EQ(Game::coins, 0);
    EXPECT_EQ(Game::score, 0);
    EXPECT_EQ(Game::eggs, 0);
    EXPECT_FALSE(Game::onCinematic);
    EXPECT_FALSE(Game::isLocked);

    EXPECT_EQ(Game::bestScore, 500);
    EXPECT_EQ(Game::allCoins, 70);
    EXPECT_EQ(Game::allEggs, 800);
    EXPECT_TRUE(Game::muted);
    EXPECT_TRUE(Game::isCrow);
    EXPECT_EQ(Game::toShowAd, 2);
    EXPECT_EQ(Game::coinCounter, 5);
}

// Calls the reset directly, without creating a Game. Unlike the creation step it also clears the
// best score and the mute flag, and it takes back saveLoadFinished.
TEST_F(GameStateTest, TheApplicationResetPutsBackTheKeptFieldsToo) {
    Game::bestScore = 500;
    Game::muted = true;
    Game::rootSpeed = 0.02f;
    Game::saveLoadFinished = true;
    Game::isShield = true;
    Game::resetApplicationState();
    EXPECT_EQ(Game::bestScore, 0);
    EXPECT_FALSE(Game::muted);
    EXPECT_EQ(Game::rootSpeed, 0.015f);
    EXPECT_FALSE(Game::saveLoadFinished);
    EXPECT_FALSE(Game::isShield);
}

TEST_F(GameStateTest, OnlyTheFourOfferedSensitivitiesSurviveALoad) {
    const struct {
        float stored;
        float expected;
    } cases[] = {
        {0.005f, 0.005f},
        {0.01f, 0.01f},
        {0.015f, 0.015f},
        {0.02f, 0.02f},
        {0.0125f, 0.005f},
        {0.0f, 0.005f},
        {-0.01f, 0.005f},
        {std::nextafter(0.02f, 1.0f), 0.005f},
        {std::numeric_limits<float>::quiet_NaN(), 0.005f},
        {std::numeric_limits<float>::infinity(), 0.005f},
    };
    for (const auto& c : cases) {
        testsupport::resetRunState();
        writeSave({.rootSensibility = c.stored});
        // A new engine for each case drops the Game object of the case before. The follow pointer
        // refers to the old world until createGame() sets it again.
        e = testsupport::makeGameEngine(scratch.path());
        createGame();
        EXPECT_EQ(Game::rootSpeed, c.expected) << "stored " << c.stored;
    }
}

TEST_F(GameStateTest, AnUnreadableSaveIsMovedAsideBeforeAnythingCanOverwriteIt) {
    const std::string garbage = "not a save file at all";
    engine::testsupport::ScratchDirectory::write(scratch / "Game.save", garbage);
    Game::allCoins = 0;
    engine::log::LogCapture log;
    createGame();
    EXPECT_TRUE(Game::saveLoadFinished);
    EXPECT_EQ(Game::rootSpeed, 0.005f);
    // Game.save itself must be gone from the folder, so a later save cannot destroy the player's
    // only copy; the next check shows that the bytes moved unchanged.
    EXPECT_EQ(scratch.listing(), ".lock Game.save.bad");
    EXPECT_EQ(engine::testsupport::ScratchDirectory::read(scratch / "Game.save.bad"), garbage);
    std::size_t errors = 0;
    for (const auto& line : log.lines())
        errors += line.level == Level::Error;
    EXPECT_GE(errors, 1u);
}

// The coin total is raised to the run's count, not increased by it: 8 coins over a total of 5 give
// 8, not 13, and 3 coins under 500 leave 500.
TEST_F(GameStateTest, BestScoreAndCoinTotalFollowTheRunUpward) {
    const struct {
        int score, best, expectedBest;
        int coins, all, expectedAll;
    } cases[] = {
        {10, 10, 10, 5, 5, 5},
        {15, 10, 15, 8, 5, 8},
        {5, 10, 10, 3, 500, 500},
    };
    createGame();
    for (const auto& c : cases) {
        Game::score = c.score;
        Game::bestScore = c.best;
        Game::coins = c.coins;
        Game::allCoins = c.all;
        runFrames(*e, 1);
        EXPECT_EQ(Game::bestScore, c.expectedBest);
        EXPECT_EQ(Game::allCoins, c.expectedAll);
    }
}

TEST_F(GameStateTest, TheCameraStartsFollowingHalfASecondAfterTheFifthEgg) {
    createGame();
    Game::eggs = 5;
    runFrames(*e, 1);
    EXPECT_FALSE(follow->enabled());
    runFrames(*e, 58); // 0.49 s after the first frame with five eggs
    EXPECT_FALSE(Game::canFollow);
    // That makes 1 + 58 + 3 = 62 frames, or about 0.517 s at 120 frames per second, just past the
    // half second.
    runFrames(*e, 3);
    EXPECT_TRUE(Game::canFollow);
    // The flag and the camera component are checked one frame apart, which gives the per-frame
    // step time to pass the flag on.
    runFrames(*e, 1);
    EXPECT_TRUE(follow->enabled());
}

TEST_F(GameStateTest, AStoppedClockHoldsTheCameraBack) {
    createGame();
    // Well above five, so the start of the wait must not depend on meeting the count of five
    // exactly.
    Game::eggs = 25;
    Game::paused = true; // otherwise the step itself puts the time scale back to 1
    e->time().setTimeScale(0);
    // Two seconds of frames pass, yet the wait runs on scaled time and so makes no progress. Once
    // unpaused, the step restores the scale and 62 frames are enough.
    runFrames(*e, 240);
    EXPECT_FALSE(Game::canFollow);
    Game::paused = false;
    runFrames(*e, 62);
    EXPECT_TRUE(Game::canFollow);
}

TEST_F(GameStateTest, ThePotionCountsDownTwentySecondsInWholeSeconds) {
    createGame();
    Game::isFaster = true;
    Game::canPotionEffect = true;
    Game::pTimer = 20;
    int last = 20;
    int frames = 0;
    // The limit of 3000 lies above the expected 2400 frames, so a potion that never ends fails the
    // test instead of hanging it.
    while (Game::isFaster && frames < 3000) {
        runFrames(*e, 1);
        ++frames;
        // Leaves before the checks on the ending frame, so that last keeps the final value seen
        // while the potion was active. It must be 0, since a part of a second counts as no second.
        if (!Game::isFaster) break;
        EXPECT_LE(Game::pSeconds, last);
        EXPECT_GE(Game::pSeconds, 0);
        last = Game::pSeconds;
    }
    EXPECT_EQ(last, 0);
    EXPECT_NEAR(frames, 2400, 2); // twenty seconds at 120 frames per second
    EXPECT_FALSE(Game::canPotionEffect);
    EXPECT_EQ(Game::pTimer, 30.0f);
}

TEST_F(GameStateTest, TenPeppersReachTheSpeedCapWhichThenStays) {
    createGame();
    for (int pepper = 0; pepper < 10; ++pepper)
        Game::HatchTimer -= 0.05f;
    EXPECT_LT(Game::HatchTimer, 0.325f); // just under, in 32-bit arithmetic
    EXPECT_FALSE(Game::MaximumSpeed);
    // Changing the timer alone does not set the flag; the per-frame step compares the two.
    runFrames(*e, 1);
    EXPECT_TRUE(Game::MaximumSpeed);
    // An eleventh pepper still shortens the timer, and the flag must stay set below the threshold
    // too.
    Game::HatchTimer -= 0.05f;
    runFrames(*e, 1);
    EXPECT_TRUE(Game::MaximumSpeed);
    EXPECT_LT(Game::HatchTimer, 0.3f);
}

// Nine steps take off 0.45 instead of 0.5, which leaves the timer about 0.05 above the threshold.
TEST_F(GameStateTest, NinePeppersStayBelowTheCap) {
    createGame();
    for (int pepper = 0; pepper < 9; ++pepper)
        Game::HatchTimer -= 0.05f;
    runFrames(*e, 1);
    EXPECT_FALSE(Game::MaximumSpeed);
}

TEST_F(GameStateTest, TheRestartCounterWrapsAtThreeUnlessAdsAreRemoved) {
    createGame();
    Game::toShowAd = 3;
    runFrames(*e, 1);
    EXPECT_EQ(Game::toShowAd, 0);
    Game::CantShowAd = true;
    Game::toShowAd = 3;
    runFrames(*e, 1);
    // Had either frame wrapped the counter, the final value would be 1 or 0 instead of 4.
    Game::toShowAd += 1;
    runFrames(*e, 1);
    EXPECT_EQ(Game::toShowAd, 4);
}

TEST_F(GameStateTest, UnpausedFramesPutTheTimeScaleBackToOne) {
    createGame();
    e->time().setTimeScale(0.8f);
    Game::paused = true;
    runFrames(*e, 1);
    EXPECT_EQ(e->time().timeScale(), 0.8f);
    Game::paused = false;
    runFrames(*e, 1);
    EXPECT_EQ(e->time().timeScale(), 1.0f);
}

TEST_F(GameStateTest, EveryFrameLogsTheCompletedFlag) {
    createGame();
    // Created after createGame(), so only lines from the three frames are counted.
    engine::log::LogCapture log;
    runFrames(*e, 3);
    EXPECT_EQ(log.count(Level::Info, "Completed:False"), 3u);
}

} // namespace
} // namespace game
