// The boss reward: a coin on every spot or on none, by the coins already in the scene.
#include "game/bosses/coinSpawner.h"
#include "engine/log/LogCapture.h"
#include "game/support/HazardSceneFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testsupport::runFrames;

class CoinSpawnerTest : public testsupport::HazardSceneFixture {};

TEST_F(CoinSpawnerTest, LaysACoinOnEverySpotOrOnNone) {
    // All cases run in one scene, so each first clears the coins left by the one before and at its
    // end removes its own spawner.
    struct Case {
        const char* name;
        // TotalCoins is compared with the coins in the scene before any is laid. With a total of 4
        // and 3 present, all three spots are still filled, which leaves 6 coins, more than the
        // total.
        int TotalCoins, present;
        bool emptySpot; // one of the spots names nothing
        int laid;
    };
    const Case cases[] = {
        {"far below the total", 10, 0, false, 3},
        {"one below the total: the count is taken once, not per coin", 4, 3, false, 3},
        {"at the total", 3, 3, false, 0},
        {"above the total", 2, 5, false, 0},
        {"no total set", 0, 0, false, 0},
        {"an empty spot is passed over", 10, 0, true, 2},
    };
    const engine::Template* coin = e->assets().findTemplate("templates/pickups/Coin");
    ASSERT_NE(coin, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (engine::GameObject* o : tagged("Coins"))
            e->world().destroy(*o);
        // The frame runs before the new coins are placed, so destroyed coins are out of the scene
        // when the spawner counts.
        runFrames(*e, 1);
        // These coins start at y 20 and go up, well away from the spots at y 5, so height tells
        // them from the laid ones below.
        for (int i = 0; i < c.present; ++i)
            e->instantiate(*coin, {-2, 20.0f + i, 0});
        engine::GameObject& o = e->world().createObject("Reward");
        auto& spawner = o.addComponent<coinSpawner>();
        spawner.coin = {"templates/pickups/Coin", coin};
        spawner.TotalCoins = c.TotalCoins;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& spot = e->world().createObject("Spot");
            spot.transform().setPosition({1.0f * i, 5, 0});
            // The empty reference is the middle spot, so a result of 2 shows that the spawner
            // carries on to the spot after it.
            spawner.spots.push_back(c.emptySpot && i == 1 ? engine::TransformRef{}
                                                          : engine::TransformRef{&spot});
        }
        EXPECT_EQ(spawner.spawnCoin(), c.laid);
        // The returned number is checked against the scene twice: by coins at exactly the spots'
        // height, and by the total, which would also reveal a coin laid elsewhere or a present one
        // removed. No frame runs in between, so laid coins must be findable at once.
        int onSpots = 0;
        for (engine::GameObject* placed : tagged("Coins"))
            if (placed->transform().position().y == 5.0f) ++onSpots;
        EXPECT_EQ(onSpots, c.laid);
        EXPECT_EQ(static_cast<int>(tagged("Coins").size()), c.present + c.laid);
        e->world().destroy(o);
    }
}

TEST_F(CoinSpawnerTest, WithoutACoinTemplateItSaysSoAndLaysNothing) {
    // The capture has to exist before the call, since it is to hold what spawnCoin logs.
    engine::log::LogCapture log;
    auto& spawner = e->world().createObject("Reward").addComponent<coinSpawner>();
    // A total of 10, no coins about and one valid spot would allow a reward, so the unset template
    // is the only reason for laying nothing.
    spawner.TotalCoins = 10;
    spawner.spots.push_back(&e->world().createObject("Spot"));
    EXPECT_EQ(spawner.spawnCoin(), 0);
    EXPECT_TRUE(
        log.contains(engine::log::Level::Error, "coinSpawner: no coin template on Reward; no reward laid"));
}

} // namespace
} // namespace game
