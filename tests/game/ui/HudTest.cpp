// The HUD's figures, the ranking line of the meter, and the steering sensitivity with its
// indicators and its way into the save file.
#include "engine/files/FileWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/run/CameraFollow.h"
#include "game/run/Game.h"
#include "game/save/SaveData.h"
#include "game/ui/FrontEndFixture.h"
#include "game/ui/RankingChanger.h"
#include "game/ui/ScoreChanger.h"
#include "game/ui/rootMenu.h"

#include <array>
#include <string>

namespace game {
namespace {

// Both edges of a band are tested, since the upper edge still belongs to it: 1000 gives 1% and
// 1001 gives 5%. Scores of 0 and below give an empty line, and the last band has no upper end.
TEST(RankingChanger, EachScoreGetsTheLineOfItsBand) {
    struct Case {
        int score;
        const char* percent; // nullptr: the label keeps what it shows
    };
    const Case cases[] = {{-3, nullptr},  {0, nullptr},   {1, "1%"},      {1000, "1%"},       {1001, "5%"},
                          {2000, "5%"},   {2001, "10%"},  {5500, "40%"},  {9001, "80%"},      {10000, "80%"},
                          {10001, "90%"}, {15000, "90%"}, {15001, "99%"}, {2147483647, "99%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        const std::string line(RankingChanger::lineFor(c.score));
        if (!c.percent)
            EXPECT_TRUE(line.empty());
        else
            EXPECT_EQ(line, std::string("恭喜，您已经超越了") + c.percent + "的玩家");
    }
}

// A missing object or Text component throws in the fixture, which gtest reports as a failure of
// that test.
class HudTest : public testsupport::FrontEndFixture {
protected:
    std::string textOf(const std::string& path) { return component<engine::Text>(path).text(); }
};

TEST_F(HudTest, TheLabelsFollowTheRunAndTheMeterShowsTheDoubledCoins) {
    returning();
    load();
    ASSERT_NE(quickStart(*e), nullptr);
    Game::score = 120;
    Game::bestScore = 300;
    Game::coins = 7;
    Game::allCoins = 40;
    // The figures are written straight into Game, and the labels pick them up only when a frame
    // runs.
    frames(1);
    const std::string hud = "Canvas/SafeArea/onGame/Hud/";
    EXPECT_EQ(textOf(hud + "Score/Value"), "120");
    EXPECT_EQ(textOf(hud + "Best/Value"), "300");
    EXPECT_EQ(textOf(hud + "Coins/Value"), "7");
    EXPECT_EQ(textOf(hud + "Total/Value"), "40");
    EXPECT_EQ(textOf("MenuCanvas/SafeArea/MenuIcons/TopBar/Coins/Value"), "40");
    EXPECT_EQ(textOf("MenuCanvas/SafeArea/ShopPanel/Panel/Total/Value"), "40");
    EXPECT_EQ(textOf("DeathCanvas/DeathMeter/Panel/Coins/Value"), "7");
    // A score of 120 falls into the band from 1 to 1000, hence 1%.
    EXPECT_EQ(textOf("DeathCanvas/DeathMeter/Panel/Ranking"), "恭喜，您已经超越了1%的玩家");
    // Once a doubled figure is set, the meter shows 14 in place of the 7 coins of the run, while
    // the HUD's own coin label stays at 7.
    Game::DoubledCoins = 14;
    frames(1);
    EXPECT_EQ(textOf("DeathCanvas/DeathMeter/Panel/Coins/Value"), "14");
    EXPECT_EQ(textOf(hud + "Coins/Value"), "7");
    Game::score = 0;
    frames(1);
    EXPECT_EQ(textOf("DeathCanvas/DeathMeter/Panel/Ranking"), "恭喜，您已经超越了1%的玩家")
        << "a score of 0 keeps the line";
}

TEST_F(HudTest, ACoinTotalWithFewerLabelsWritesThoseItHas) {
    returning();
    load();
    ASSERT_NE(quickStart(*e), nullptr);
    auto& scores = component<ScoreChanger>("Canvas/SafeArea/onGame/Hud");
    // Keeps the first label of the list, which is the HUD's total, as the check below shows.
    scores.allCoins.resize(1);
    scores.allCoins.emplace_back(); // an empty entry is skipped
    Game::allCoins = 12;
    frames(1);
    EXPECT_EQ(textOf("Canvas/SafeArea/onGame/Hud/Total/Value"), "12");
}

// Each level goes the whole way: a tap on its button, the speed in Game, the lit indicator, the
// save file and a second engine that loads it.
TEST_F(HudTest, EachSensitivityLevelSetsItsValueLightsItsIndicatorAndReachesTheSaveFile) {
    struct Case {
        const char* level; // the settings panel's button, left to right
        float speed;
        int entry; // the indicator entry that lights up
    };
    // The indicator entries do not follow the order of the buttons: Level1 lights entry 3 and
    // Level3 lights entry 0. Reordering either side breaks this mapping.
    const Case cases[] = {
        {"Level1", 0.005f, 3}, {"Level2", 0.01f, 1}, {"Level3", 0.015f, 0}, {"Level4", 0.02f, 2}};
    const std::string panel = "MenuCanvas/SafeArea/SettingsPanel/Panel/Sensitivity/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A new data folder for each level, so that a speed saved by the previous case cannot
        // satisfy this one.
        freshPlayer();
        returning();
        load();
        ASSERT_TRUE(tap("MenuCanvas/SafeArea/MenuIcons/BottomRow/Settings"));
        seconds(0.4f);
        ASSERT_TRUE(tap(panel + c.level));
        EXPECT_EQ(Game::rootSpeed, c.speed);
        frames(1);
        // This reference belongs to the current engine and must not be used after the shutdown
        // below.
        const auto& row = component<rootMenu>("MenuCanvas/SafeArea/SettingsPanel/Panel/Sensitivity");
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(row.uiControl[i]->color().a, static_cast<int>(i) == c.entry ? 1.0f : 0.5f) << i;
        component<SaveData>("SaveData").save();
        // The save has to be finished before the engine goes away, because the next one reads that
        // file.
        e->files().finish();
        // The next launch reads it back.
        e->shutdown();
        // Game's values are static and outlive the engine. Without this reset the final check
        // could pass on the speed left in memory instead of the one loaded from the file.
        testsupport::resetRunState();
        e = testsupport::makeGameEngine(data->path());
        load();
        EXPECT_EQ(Game::rootSpeed, c.speed);
    }
}

TEST_F(HudTest, ASensitivityNoneOfTheFourLightsNoIndicator) {
    returning();
    load();
    ASSERT_TRUE(tap("MenuCanvas/SafeArea/MenuIcons/BottomRow/Settings"));
    // 0.012 lies between Level2's 0.01 and Level3's 0.015. The indicators need a match and do not
    // pick the nearest level.
    Game::rootSpeed = 0.012f;
    frames(1);
    const auto& row = component<rootMenu>("MenuCanvas/SafeArea/SettingsPanel/Panel/Sensitivity");
    for (const auto& image : row.uiControl)
        EXPECT_EQ(image->color().a, 0.5f);
    // Guards the loop above, which would pass without checking anything if the row were empty.
    EXPECT_EQ(row.uiControl.size(), 4u);
}

TEST_F(HudTest, TheSettingsPanelClosesWithItsButton) {
    returning();
    load();
    ASSERT_TRUE(tap("MenuCanvas/SafeArea/MenuIcons/BottomRow/Settings"));
    seconds(0.4f);
    ASSERT_TRUE(tap("MenuCanvas/SafeArea/SettingsPanel/Panel/Close"));
    seconds(0.5f);
    EXPECT_FALSE(object("MenuCanvas/SafeArea/SettingsPanel").activeSelf());
    // The tap has to reach the play button, so the closed panel may no longer stand in the way.
    EXPECT_TRUE(tap(play));
}

// A camera aimed 4 units above the chicken, as in the rat's fight, puts it behind the egg button:
// the button fades while it is there and comes back when the camera aims at the chicken again.
TEST_F(HudTest, TheEggButtonFadesWhileTheChickenIsBehindIt) {
    returning();
    load();
    ASSERT_NE(quickStart(*e), nullptr);
    seconds(0.5f);
    // Looks the image up on each call, so every check sees the alpha of the latest frame.
    const auto alpha = [&] { return component<engine::Image>("Canvas/SafeArea/onGame/EggButton").color().a; };
    EXPECT_EQ(alpha(), 1.0f);
    engine::GameObject& camera = *e->world().find("Camera");
    camera.getComponent<CameraFollow>()->setEnabled(false); // the camera aimed by hand
    // Read once, so both aims are measured from the same height.
    const float chickenY = e->world().findWithTag("Player")->transform().position().y;
    // Changes only the height; x and z stay as the camera had them.
    const auto aimAbove = [&](float dy) {
        const engine::Vec3 p = camera.transform().position();
        camera.transform().setPosition({p.x, chickenY + dy, p.z});
    };
    aimAbove(4);
    seconds(1.5f);
    // The faded value is compared with a tolerance for rounding, whereas the return to 1 has to be
    // exact.
    EXPECT_FLOAT_EQ(alpha(), 0.35f);
    aimAbove(0);
    seconds(1.5f);
    EXPECT_EQ(alpha(), 1.0f);
}

} // namespace
} // namespace game
