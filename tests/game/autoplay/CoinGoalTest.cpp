// The player's appetite for coins and the merchant's offers, on hand-made views of the scene.
#include "game/autoplay/CoinGoal.h"

#include <gtest/gtest.h>

namespace game::autoplay {
namespace {

ObstacleModel view(int coins, int total, bool shielded) {
    ObstacleModel m;
    m.hasChicken = true;
    m.runActive = true;
    m.chicken.at = {0, 0};
    m.coins = coins;
    m.coinTotal = total;
    m.shielded = shielded;
    return m;
}

// The merchant of the game: a shield offer on the left, the potion on the right, 3 units up.
void addMerchant(ObstacleModel& m, float y = 3, int shield = 30, int potion = 45) {
    m.offers.push_back({{-1.55f, y, -0.55f, y + 1.6f}, shield, true});
    m.offers.push_back({{0.55f, y, 1.55f, y + 1.6f}, potion, false});
}

TEST(CoinGoal, CoinsOverheadPullOnlyWhileCalm) {
    ObstacleModel m = view(0, 0, false);
    m.pickups = {{{1.5f, 1.5f}, 1}, {{1.5f, 2.2f}, 1}, {{-2, 9}, 1}};
    CoinGoal goal;
    goal.look(m);
    EXPECT_GT(goal.bonus(m, 1.5f, true), goal.bonus(m, 0, true));
    EXPECT_EQ(goal.bonus(m, 0, true), 0);
    EXPECT_EQ(goal.bonus(m, -2, true), 0); // too far up to matter yet
    EXPECT_EQ(goal.bonus(m, 1.5f, false), 0);
    m.pickups.assign(20, {{1.5f, 1}, 1});
    EXPECT_LE(goal.bonus(m, 1.5f, true), CoinGoal::most);
}

struct OfferCase {
    const char* name;
    int coins, total;
    bool shielded;
    float pullLeft, pullRight; // bonus under the shield and the potion offer
    float pushLeft, pushRight;
};

TEST(CoinGoal, WhichOfferItWants) {
    const float in = CoinGoal::offerPull, out = CoinGoal::offerPush;
    const OfferCase cases[] = {
        {"a shield first, paid from the run's coins", 40, 40, false, in, 0, 0, out},
        {"a shield paid from the total", 0, 30, false, in, 0, 0, out},
        {"shielded already: the potion", 50, 50, true, 0, in, out, 0},
        {"shielded, the potion too dear", 40, 40, true, 0, 0, out, out},
        {"nothing affordable: keep out of both", 29, 29, false, 0, 0, out, out},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        ObstacleModel m = view(c.coins, c.total, c.shielded);
        addMerchant(m);
        CoinGoal goal;
        goal.look(m);
        EXPECT_EQ(goal.bonus(m, -1.05f, false), c.pullLeft);
        EXPECT_EQ(goal.bonus(m, 1.05f, false), c.pullRight);
        EXPECT_EQ(goal.penalty(m, -1.05f), c.pushLeft);
        EXPECT_EQ(goal.penalty(m, 1.05f), c.pushRight);
        EXPECT_EQ(goal.bonus(m, 0, false), 0); // the lane between them
    }
}

TEST(CoinGoal, ItStandsInTheOfferUntilSoldThenBuysNoMoreThere) {
    ObstacleModel m = view(100, 100, false);
    m.chicken.at.x = -1.05f;
    addMerchant(m, 0.2f); // the chicken's head is in the shield offer
    CoinGoal goal;
    goal.look(m);
    EXPECT_TRUE(goal.holding());
    // Sold: the zone is gone, the shield on, and the potion offer of the same stall stays unwanted.
    m.offers.erase(m.offers.begin());
    m.shielded = true;
    m.coins = 70;
    goal.look(m);
    EXPECT_FALSE(goal.holding());
    EXPECT_EQ(goal.bonus(m, 1.05f, false), 0);
    EXPECT_EQ(goal.penalty(m, 1.05f), CoinGoal::offerPush);
    // The next merchant, far above, sells again.
    m.offers.clear();
    m.chicken.at = {0, 60};
    addMerchant(m, 63);
    goal.look(m);
    EXPECT_EQ(goal.bonus(m, 1.05f, false), CoinGoal::offerPull);
}

} // namespace
} // namespace game::autoplay
