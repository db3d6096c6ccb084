// The skin shop around the menu's chicken: browsing to both ends, buying with enough and too few
// coins, wearing a skin into a run, and the remembered skin with values no skin has.
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/run/Game.h"
#include "game/ui/FrontEndFixture.h"
#include "game/ui/Purchases.h"

#include <string>

namespace game {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

constexpr const char* kShop = "MenuCanvas/MainMenu/SkinShop";

class SkinShopTest : public testsupport::FrontEndFixture {
protected:
    // Every press must hit its arrow, also at an end of the row, where the press is refused but
    // the button still takes it.
    void browse(const char* arrow, int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(tap(std::string(kShop) + "/" + arrow));
        frames(2); // surplus chickens go, one a frame
    }
    std::string banner(int i) const { return std::string(kShop) + "/Banner" + std::to_string(i); }
    // Returns -2 when no card or more than one is active, so comparing with a skin's index also
    // proves that no second card is left showing.
    int shownBanner() const {
        int shown = -1, count = 0;
        for (int i = 0; i < Purchases::skinCount; ++i)
            if (object(banner(i)).activeSelf()) shown = i, ++count;
        return count == 1 ? shown : -2;
    }
    // Gives a readable name instead of dereferencing null, so a missing chicken fails as a plain
    // text mismatch.
    std::string chickenName() const { return chicken() ? chicken()->name() : std::string("(none)"); }
    void startRun() {
        ASSERT_TRUE(tap(play));
        seconds(1.2f);
    }
};

// A press past an end leaves the skin as it is and puts its card in the Blocked state. Reaching
// the end is not blocked: four presses from 0 stop at 4 with the card Idle, and one more press
// from 4 blocks it.
TEST_F(SkinShopTest, TheArrowsStopAtBothEndsAndShowTheSkinThere) {
    struct Case {
        int start;
        const char* arrow;
        int presses;
        int where;
        bool blocked;
        const char* chicken;
    };
    const Case cases[] = {
        {0, "Right", 1, 1, false, "CapChicken"}, {0, "Right", 4, 4, false, "CrowChicken"},
        {4, "Right", 1, 4, true, "CrowChicken"}, {0, "Left", 1, 0, true, "Chicken"},
        {3, "Left", 2, 1, false, "CapChicken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + c.arrow + " x" + std::to_string(c.presses));
        freshPlayer();
        returning();
        // The preference has to be stored before load(), because the shop picks its first card and
        // chicken while the scene loads.
        prefs().setInt("lastSkin", c.start);
        load();
        EXPECT_EQ(shownBanner(), c.start) << "the card of the remembered skin shows from the start";
        browse(c.arrow, c.presses);
        EXPECT_EQ(Purchases::where, c.where);
        EXPECT_EQ(shownBanner(), c.where);
        EXPECT_EQ(stateOf(banner(c.where)), c.blocked ? "Blocked" : "Idle");
        // Browsing swaps the chicken in the world, so a leftover one would show up here as a
        // second player.
        EXPECT_EQ(players(), 1);
        EXPECT_EQ(chickenName(), c.chicken);
    }
}

// Having exactly the price is enough: 250 buys skin 1 and 249 does not. A refused purchase leaves
// the total untouched and blocks the card.
TEST_F(SkinShopTest, BuyingPaysFromTheCoinTotalOnlyWhenItIsEnough) {
    struct Case {
        int skin;
        int total;
        bool bought;
    };
    const Case cases[] = {{1, 250, true},  {1, 249, false}, {2, 500, true},
                          {3, 999, false}, {4, 2000, true}, {4, 5000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("skin " + std::to_string(c.skin) + " with " + std::to_string(c.total));
        freshPlayer();
        returning();
        load();
        // The coins are set after load(), so the numbers of the case hold whatever the loading
        // did. The run's own coins are zeroed to leave the total as the one source of payment.
        Game::allCoins = c.total;
        Game::coins = 0;
        browse("Right", c.skin);
        ASSERT_TRUE(tap(banner(c.skin) + "/Buy"));
        EXPECT_EQ(Purchases::owns(c.skin), c.bought);
        EXPECT_EQ(Game::allCoins, c.bought ? c.total - Purchases::priceOf(c.skin) : c.total);
        EXPECT_EQ(stateOf(banner(c.skin)), c.bought ? "Idle" : "Blocked");
        // The buy button and its picture are switched off by a later frame, so they are checked
        // after one more.
        frames(1);
        EXPECT_EQ(component<engine::Button>(banner(c.skin) + "/Buy").enabled(), !c.bought)
            << "an owned skin's buy button is gone";
        EXPECT_EQ(component<engine::Image>(banner(c.skin) + "/Buy").enabled(), !c.bought);
    }
}

// The priced skins are 1 to 4. With plenty of coins at hand, an unchanged total means that the
// index was refused and not the payment; -1 and 5 lie just outside the range, and 0 is the default
// chicken.
TEST_F(SkinShopTest, OnlyTheFourSkinsHaveAPrice) {
    returning();
    load();
    Game::allCoins = 100000;
    auto& shop = component<Purchases>(kShop);
    for (int skin : {-1, 0, 5})
        shop.purchaseManager(skin);
    EXPECT_EQ(Game::allCoins, 100000);
}

TEST_F(SkinShopTest, AnOwnedSkinIsWornAndRememberedABrowsedDefaultIsNot) {
    returning();
    load();
    // Setting the flag makes skin 2 an owned one without a purchase; otherwise the run would fall
    // back to the default chicken.
    Game::isShielder = true;
    browse("Right", 2);
    startRun();
    EXPECT_EQ(chickenName(), "YellowChicken");
    EXPECT_EQ(prefs().getInt("lastSkin"), 2);

    // The next run: back to the default chicken, which is not remembered.
    Game::resetRunState();
    e->scenes().loadScene(1);
    frames(2);
    EXPECT_EQ(chickenName(), "YellowChicken") << "the scene starts with the remembered skin";
    // Two presses lead from skin 2 back to 0. The run then starts as the default chicken, but
    // lastSkin keeps 2, so the next scene would again open with the yellow one.
    browse("Left", 2);
    startRun();
    EXPECT_EQ(chickenName(), "Chicken");
    EXPECT_EQ(prefs().getInt("lastSkin"), 2);
}

// Browsing shows a skin before it is owned, so the start of the run has to swap it out. Neither
// its perk nor its number in lastSkin may survive that swap.
TEST_F(SkinShopTest, AnUnownedSkinStartsTheRunAsTheDefaultChicken) {
    returning();
    load();
    browse("Right", 4);
    ASSERT_EQ(chickenName(), "CrowChicken");
    startRun();
    EXPECT_EQ(players(), 1);
    EXPECT_EQ(chickenName(), "Chicken");
    EXPECT_FALSE(Game::canPotionEffect) << "no crow perk";
    EXPECT_EQ(prefs().getInt("lastSkin"), 0);
}

TEST_F(SkinShopTest, ARememberedSkinOutsideTheFiveIsTheDefaultChicken) {
    struct Case {
        int stored;
        int where;
        const char* chicken;
    };
    const Case cases[] = {
        {-1, 0, "Chicken"}, {5, 0, "Chicken"}, {99, 0, "Chicken"}, {3, 3, "PenguinChicken"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        freshPlayer();
        returning();
        prefs().setInt("lastSkin", c.stored);
        // The capture has to exist before load(), since the message is logged while the scene
        // loads.
        const LogCapture log;
        load();
        EXPECT_EQ(Purchases::where, c.where);
        EXPECT_EQ(players(), 1);
        EXPECT_EQ(chickenName(), c.chicken);
        // The error is expected exactly when the stored value was replaced: 5 becomes 0 and is
        // reported, 3 stays 3 and is not.
        EXPECT_EQ(log.contains(Level::Error, "Purchases: stored skin " + std::to_string(c.stored) +
                                                 " is none of the five; the default chicken is used"),
                  c.where != c.stored);
        browse("Left", 1); // the arrows work from there, inside the five
        // From 0 the left arrow is refused and the place stays 0; from 3 it moves to 2.
        EXPECT_EQ(Purchases::where, c.where == 0 ? 0 : c.where - 1);
    }
}

} // namespace
} // namespace game
