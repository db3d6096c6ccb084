// The main menu on the game scene: play against the energy, the first-run note against the
// "tutorial" key, the revive button's tint, the skin perks, the coin video and the grant buttons.
#include "game/ui/Menu.h"
#include "engine/files/FileWriter.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/run/Game.h"
#include "game/save/Savesystem.h"
#include "game/ui/FrontEndFixture.h"
#include "game/ui/PlayTally.h"

#include <limits>
#include <string>

namespace game {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

// The menu is looked up on every call because freshPlayer replaces the engine, which would leave a
// stored reference dangling.
class MenuTest : public testsupport::FrontEndFixture {
protected:
    Menu& menu() { return component<Menu>(menuPath); }
    int plays() { return PlayTally::of(*e)->plays; }
};

// A tap on play acts in two steps. Game::started changes at once, while the energy, the first
// chunk and the play count follow within the next 1.2 seconds. With 6 units the count is still 6
// right after the tap and 5 at the end; with 0 the menu stays and only the log message appears.
TEST_F(MenuTest, PlayIsRefusedWithoutEnergyAndSpendsOneUnitOtherwise) {
    struct Case {
        int energy;
        bool starts;
        int energyAfter;
    };
    const Case cases[] = {{0, false, 0}, {1, true, 0}, {6, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        freshPlayer();
        returning();
        load();
        setEnergy(c.energy);
        // Made anew for each case just before the tap, so a message from an earlier case cannot be
        // mistaken for this one.
        const LogCapture log;
        ASSERT_TRUE(tap(play));
        EXPECT_EQ(Game::started, c.starts);
        EXPECT_EQ(log.contains(Level::Info, "体力不足"), !c.starts);
        EXPECT_EQ(energy(), c.energy) << "the unit is spent once the icon has landed";
        seconds(1.2f);
        EXPECT_EQ(energy(), c.energyAfter);
        EXPECT_EQ(inRun(), c.starts);
        EXPECT_EQ(chunks(), c.starts ? 1 : 0);
        EXPECT_EQ(plays(), c.starts ? 1 : 0);
        EXPECT_EQ(stateOf(menuPath), c.starts ? "Gone" : "Shown");
    }
}

TEST_F(MenuTest, AtNoEnergyAWatchedVideoGivesTheUnitThatPlayNeeds) {
    returning();
    load();
    setEnergy(0);
    seconds(0.1f);
    // Either outcome is accepted: the button cannot be tapped, or the tap lands and starts
    // nothing. The && makes sure that Game::started is read after the tap.
    EXPECT_FALSE(tap(play) && Game::started);
    ASSERT_TRUE(tap("MenuCanvas/SafeArea/MenuIcons/TopBar/Energy/Ad"));
    seconds(0.2f); // the headless video ends watched; its report comes through the SDK's queue
    EXPECT_EQ(energy(), 1);
    ASSERT_TRUE(tap(play));
    EXPECT_TRUE(Game::started);
    seconds(1.2f);
    EXPECT_EQ(energy(), 0);
}

TEST_F(MenuTest, TheFirstRunNoteFollowsTheTutorialKeyReadAsYesOrNo) {
    struct Case {
        int stored; // -1: absent
        bool note;
    };
    // Any value but 0 means the note was seen: a stored 2 must not skip both the note and the level.
    const Case cases[] = {{-1, true}, {0, true}, {1, false}, {2, false}, {-5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        freshPlayer();
        // Here -1 only marks the absent key and is never stored. The -5 case is stored as it is
        // and counts as seen. The key is set before load() because the scene has to find it there.
        if (c.stored == -1)
            prefs().deleteKey("tutorial");
        else
            prefs().setInt("tutorial", c.stored);
        load();
        ASSERT_TRUE(tap(play));
        seconds(1.4f);
        EXPECT_EQ(object("NoteCanvas/Note").activeSelf(), c.note);
        EXPECT_EQ(Game::paused, c.note);
        EXPECT_EQ(inRun(), !c.note);
        EXPECT_EQ(chunks(), c.note ? 0 : 1);
        // With the note already seen the level starts directly, so there are no pages to confirm.
        if (!c.note) {
            EXPECT_EQ(stateOf("LevelCanvas/1st World Title"), "Enter");
            continue;
        }
        // Game time stands still while the note is up, yet its pages must still react to taps.
        EXPECT_EQ(e->time().timeScale(), 0.0f);
        // Each tap confirms one page and must bring up the next; the third ends the note and
        // starts the run.
        for (const char* page : {"Page1", "Page2", "Page3"}) {
            SCOPED_TRACE(page);
            EXPECT_TRUE(at(std::string("NoteCanvas/Note/") + page).gameObject().activeSelf());
            ASSERT_TRUE(tap(gotcha));
        }
        frames(2);
        EXPECT_FALSE(Game::paused);
        EXPECT_EQ(e->time().timeScale(), 1.0f);
        EXPECT_TRUE(inRun());
        EXPECT_EQ(chunks(), 1);
        // Finishing the note stores 1 whether the key was absent or 0, so it is not shown again on
        // the next launch.
        EXPECT_EQ(prefs().getInt("tutorial"), 1);
        seconds(1.1f);
        EXPECT_EQ(e->world().find("Note"), nullptr) << "the note is removed a second after it leaves";
    }
}

// Gotcha is called directly with no frame in between, so the three pages are confirmed faster than
// taps could do it. The position is back at 0 afterwards, and the fourth call must not start the
// level again: one chunk, not two.
TEST_F(MenuTest, ThreeQuickConfirmsFinishTheNoteOnce) {
    load();
    ASSERT_TRUE(tap(play));
    seconds(1.4f);
    ASSERT_TRUE(object("NoteCanvas/Note").activeSelf());
    menu().Gotcha();
    menu().Gotcha();
    menu().Gotcha();
    frames(1);
    EXPECT_EQ(menu().whereIs(), 0);
    menu().Gotcha(); // once more while the note leaves: the note is done for good
    seconds(0.5f);
    EXPECT_EQ(chunks(), 1);
    EXPECT_FALSE(Game::paused);
}

TEST_F(MenuTest, TheReviveButtonIsFadedBelow200CoinsOfRunAndTotal) {
    struct Case {
        int coins, allCoins;
        float alpha;
    };
    // The run's coins and the total count together: 50 + 149 = 199 stays faded, while 50 + 150 =
    // 200 shows the button in full. 200 itself is enough.
    const Case cases[] = {{0, 199, 0.25f}, {0, 200, 1}, {50, 149, 0.25f}, {50, 150, 1}, {0, 0, 0.25f}};
    returning();
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " + " + std::to_string(c.allCoins));
        Game::coins = c.coins;
        Game::allCoins = c.allCoins;
        // The tint follows Game's coins from frame to frame, so all cases can share one loaded
        // scene.
        frames(1);
        EXPECT_EQ(component<engine::Image>("DeathCanvas/DeathMenu/Panel/firsResume/CoinRevive").color().a,
                  c.alpha);
    }
}

TEST_F(MenuTest, SkinPerksComeFromTheWornChickenAndItsOwnership) {
    struct Case {
        const char* name;
        int skin;
        bool bald, crow;
        bool shield;
        bool potion;
    };
    // A perk needs the chicken both worn and owned: skin 3 goes with the bald flag, skin 4 with
    // the crow flag. Owning bald while wearing skin 0 gives nothing, and neither does a remembered
    // skin 4 without ownership.
    const Case cases[] = {
        {"penguin, bald owned: a shield and a life", 3, true, false, true, false},
        {"bald owned, another chicken worn: nothing", 0, true, false, false, false},
        {"crow owned: the invisibility", 4, false, true, false, true},
        {"crow not owned: the default chicken, nothing", 4, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPlayer();
        returning();
        // The worn skin is a preference and has to be stored before the scene loads. Ownership is
        // Game state, which freshPlayer resets, so it is set later.
        prefs().setInt("lastSkin", c.skin);
        load();
        Game::isPepper = c.bald;
        Game::isCrow = c.crow;
        ASSERT_TRUE(tap(play));
        seconds(0.6f);
        EXPECT_EQ(Game::isShield, c.shield);
        // The shield comes with one extra life, 2 in place of 1.
        EXPECT_EQ(Game::chickenLife, c.shield ? 2 : 1);
        EXPECT_EQ(Game::canPotionEffect, c.potion);
    }
}

// The reward arrives with a delayed report and not inside ShopAnim. The first video takes 10 coins
// to 60 and into the save file; the second takes 60 to 110 although the save component is gone by
// then.
TEST_F(MenuTest, TheCoinVideoPaysFiftyAndSavesWhileTheSaveComponentLives) {
    returning();
    load();
    Game::allCoins = 10;
    menu().ShopAnim();
    seconds(0.2f);
    EXPECT_EQ(Game::allCoins, 60);
    // The write must be complete before LoadPlayer reads the file.
    e->files().finish();
    const auto saved = Savesystem::LoadPlayer(*e);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gold, 60);

    menu().ShopAnim();
    // Immediate destruction matters: the object has to be gone before the next frame can deliver
    // the report.
    e->world().destroyImmediate(object("SaveData")); // gone before the report comes
    seconds(0.2f);
    EXPECT_EQ(Game::allCoins, 110) << "the coins are the player's even without a save component";
}

TEST_F(MenuTest, TheGrantButtonsGiveWhatTheySayAndKeepTheTotalInRange) {
    struct Case {
        const char* button;
        int before, after;
        bool crow;
        bool greyThree;
    };
    constexpr int most = std::numeric_limits<int>::max();
    // TenDollar gives 10000 coins and the crow, while ThreeDollar gives no coins and only greys
    // its own button. In the last row 1000 more coins would overflow an int, so the total stops at
    // the maximum.
    const Case cases[] = {
        {"Coins1k", 5, 1005, false, false},         {"Coins3k", 5, 3005, false, false},
        {"TenDollar", 5, 10005, true, false},       {"ThreeDollar", 5, 5, false, true},
        {"Coins1k", most - 10, most, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.before));
        freshPlayer();
        returning();
        load();
        Game::allCoins = c.before;
        ASSERT_TRUE(tap("MenuCanvas/SafeArea/MenuIcons/TopBar/Coins/Add"));
        seconds(0.4f);
        ASSERT_TRUE(tap("MenuCanvas/SafeArea/ShopPanel/Panel/" + std::string(c.button)));
        EXPECT_EQ(Game::allCoins, c.after);
        EXPECT_EQ(Game::isCrow, c.crow);
        EXPECT_FALSE(Game::CantShowAd) << "no button removes the ads";
        const engine::Color three =
            component<engine::Image>("MenuCanvas/SafeArea/ShopPanel/Panel/ThreeDollar").color();
        // The red channel alone tells the two tints apart: 0.5 when greyed, 1 otherwise.
        EXPECT_EQ(three.r, c.greyThree ? 0.5f : 1.0f);
        // The test never calls save itself, so a readable file shows that the button wrote it,
        // even for ThreeDollar, where the coins stay the same.
        e->files().finish();
        const auto saved = Savesystem::LoadPlayer(*e);
        ASSERT_TRUE(saved) << "each grant writes the save file";
        EXPECT_EQ(saved->gold, c.after);
        EXPECT_EQ(saved->skinCrow, c.crow);
    }
}

// Checks the way there and back: the menu leaves when the shop opens, and after Back it must be
// shown, with the panel inactive and the play button reachable.
TEST_F(MenuTest, TheShopPanelOpensOverTheMenuAndItsBackButtonBringsTheMenuBack) {
    returning();
    load();
    ASSERT_TRUE(tap("MenuCanvas/SafeArea/MenuIcons/BottomRow/Shop"));
    seconds(0.5f);
    EXPECT_EQ(stateOf(menuPath), "Gone");
    EXPECT_TRUE(object("MenuCanvas/SafeArea/ShopPanel").activeSelf());
    ASSERT_TRUE(tap("MenuCanvas/SafeArea/ShopPanel/Back"));
    seconds(1.2f);
    EXPECT_EQ(stateOf(menuPath), "Shown");
    EXPECT_FALSE(object("MenuCanvas/SafeArea/ShopPanel").activeSelf());
    EXPECT_TRUE(tap(play)) << "the menu takes taps again";
}

} // namespace
} // namespace game
