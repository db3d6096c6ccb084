// What each pickup does to the run when the chicken touches it, the coin that may turn into a
// pepper, and the counters and visuals that show the power-ups.
#include "engine/physics/BoxCollider2D.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/death/chickenDeath.h"
#include "game/pickups/PickupSceneFixture.h"
#include "game/pickups/hotEffect.h"

#include <limits>
#include <optional>
#include <set>

namespace game {
namespace {

using testsupport::PickupSceneFixture;
using testsupport::runFrames;

// Touches pickups with the chicken and checks what they change in the static run state of Game, in
// the play tally and on screen. The values in Game change during the touch itself, while counters
// and visuals follow in a later frame, so many tests run a frame between the two checks. Sounds
// are recognised by a change in their voice number and effects by counting objects of a given
// name. Random behaviour is pinned by searching for a seed that gives the wanted draw.
class CollectablesTest : public PickupSceneFixture {
protected:
    chickenDeath& death() const { return *chickenObject().getComponent<chickenDeath>(); }
    // All three must hold: the child exists, it is active along with its parents, and its renderer
    // is visible. A missing child simply counts as not shown.
    bool shown(const char* child) const {
        engine::Transform* t = chickenObject().transform().find(child);
        return t && t->gameObject().activeInHierarchy() &&
               t->gameObject().getComponent<engine::SpriteRenderer>()->isVisible();
    }
    // The images run from P0 to P10, and n must stay in that range because the result of find is
    // used unchecked.
    engine::Image& pepperImage(int n) const {
        return *named("PickupHud")
                    .transform()
                    .find("Peppers/P" + std::to_string(n))
                    ->gameObject()
                    .getComponent<engine::Image>();
    }
};

// One row holds the state expected after a single touch in a fresh run that starts with 100 coins
// in total, which is why allCoins is 100 or 101.
struct PickupCase {
    const char* name;
    const char* id;
    int coins, allCoins, speed, lives;
    // The timers start at 0.825 and 0.725. A pepper takes off 0.05 and 0.025, which gives its row
    // 0.775 and 0.7.
    float hatchTimer, hatchTimerAuto;
    bool shield, potion;
    int coinSoundsPlayed;
    const char* effect;
};

TEST_F(CollectablesTest, EachPickupsEffectOnTheRun) {
    const PickupCase cases[] = {
        {"coin", "templates/pickups/Coin", 1, 101, 0, 1, 0.825f, 0.725f, false, false, 1, "CoinSparkle"},
        {"pepper", "templates/pickups/Pepper", 0, 100, 1, 1, 0.775f, 0.7f, false, false, 0, "SpeedFx"},
        {"shield", "templates/pickups/Shield", 0, 100, 0, 2, 0.825f, 0.725f, true, false, 0, "ShieldFx"},
        // A potion runs the coin step too: no coins, but the coin sound.
        {"potion", "templates/pickups/Potion", 0, 100, 0, 1, 0.825f, 0.725f, false, true, 1, "PotionFx"},
    };
    for (const PickupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a clean run, otherwise the pepper's timers or the shield's extra
        // life would carry into the next row.
        Game::resetRunState();
        Game::started = true;
        Game::allCoins = 100;
        Collectables& item = pickup(c.id);
        engine::GameObject& object = item.gameObject();
        // The two coin sounds take turns, so the sum is compared: it shows that one of them played
        // without saying which.
        const std::uint64_t before = sound("CoinSound1").voice() + sound("CoinSound2").voice();
        touch(object);
        EXPECT_TRUE(object.isDestroyed());
        EXPECT_EQ(Game::coins, c.coins);
        EXPECT_EQ(Game::allCoins, c.allCoins);
        EXPECT_EQ(Game::SpeedMultiplier, c.speed);
        EXPECT_EQ(Game::chickenLife, c.lives);
        EXPECT_FLOAT_EQ(Game::HatchTimer, c.hatchTimer);
        EXPECT_FLOAT_EQ(Game::HatchTimerAuto, c.hatchTimerAuto);
        EXPECT_EQ(Game::isShield, c.shield);
        EXPECT_EQ(Game::isPotion, c.potion);
        EXPECT_EQ(Game::canPotionEffect, c.potion);
        EXPECT_EQ(sound("CoinSound1").voice() + sound("CoinSound2").voice() != before,
                  c.coinSoundsPlayed == 1);
        EXPECT_EQ(countNamed(c.effect), 1);
        // A little over one second at 120 frames per second.
        runFrames(*e, 130); // the effects have gone
    }
}

TEST_F(CollectablesTest, CoinsAddTheirQuantityAndTheSoundsAlternate) {
    Game::allCoins = 40;
    // 0 stands for the first sound, 1 for the second and -1 for a coin that played neither.
    std::vector<int> entries;
    for (int i = 0; i < 4; ++i) {
        Collectables& coin = pickup("templates/pickups/Coin");
        coin.quantity = 5;
        const std::uint64_t first = sound("CoinSound1").voice(), second = sound("CoinSound2").voice();
        touch(coin.gameObject());
        entries.push_back(sound("CoinSound1").voice() != first    ? 0
                          : sound("CoinSound2").voice() != second ? 1
                                                                  : -1);
    }
    EXPECT_EQ(Game::coins, 20);
    EXPECT_EQ(Game::allCoins, 60);
    // The first coin after the start plays the second sound; then they take turns.
    EXPECT_EQ(entries, (std::vector<int>{1, 0, 1, 0}));
    // The tally adds up quantities, not pickups: four coins of 5 make 20.
    EXPECT_EQ(tally().coinsGathered, 20);
}

TEST_F(CollectablesTest, TenPeppersReachTheFloorInThirtyTwoBitFloats) {
    // The expected timers repeat the subtraction pepper by pepper, because the comparison below is
    // exact. A single start - n * 0.05f could round differently.
    float timer = Game::startHatchTimer, autoTimer = Game::startHatchTimerAuto;
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        touch(pickup("templates/pickups/Pepper").gameObject());
        timer -= 0.05f;
        autoTimer -= 0.025f;
        EXPECT_EQ(Game::HatchTimer, timer);
        EXPECT_EQ(Game::HatchTimerAuto, autoTimer);
        // The eleventh pepper still shortens both timers, but the multiplier stays at 10, since
        // MaximumSpeed is set by then.
        EXPECT_EQ(Game::SpeedMultiplier, std::min(n, 10));
        EXPECT_EQ(Game::MaximumSpeed, n == 11); // raised by Game in the frame after the tenth
        runFrames(*e, 1);
        EXPECT_EQ(Game::MaximumSpeed, n >= 10);
        // The counter shows the image of the count, the one before it goes.
        EXPECT_TRUE(pepperImage(std::min(n, 10)).enabled());
        EXPECT_FALSE(pepperImage(std::min(n, 10) - 1).enabled());
    }
    EXPECT_EQ(tally().peppers, 11);
}

TEST_F(CollectablesTest, APepperWaitsWhileThePotionWorks) {
    // Starts the potion's effect directly, without a potion pickup.
    death().onPotion();
    Collectables& pepper = pickup("templates/pickups/Pepper");
    touch(pepper.gameObject());
    EXPECT_FALSE(pepper.gameObject().isDestroyed());
    EXPECT_EQ(Game::SpeedMultiplier, 0);
    EXPECT_FLOAT_EQ(Game::HatchTimer, 0.825f);
    EXPECT_EQ(countNamed("SpeedFx"), 1); // the contact still shows
    // Just past the end of the potion's effect. The refused pepper is still in the scene and can
    // now be taken.
    seconds(20.1f);
    EXPECT_FALSE(Game::canPotionEffect);
    touch(pepper.gameObject());
    EXPECT_EQ(Game::SpeedMultiplier, 1);
}

TEST_F(CollectablesTest, OnlyTheChickenTakesAndADisplayItemNever) {
    Collectables& coin = pickup("templates/pickups/Coin");
    engine::GameObject& rock = e->world().createObject("Rock");
    auto& box = rock.addComponent<engine::BoxCollider2D>();
    // The contact is handed over directly, so the rock needs no position or physics step. It has a
    // collider but is not the chicken.
    coin.onTriggerEnter(box);
    EXPECT_FALSE(coin.gameObject().isDestroyed());
    Collectables& display = pickup("templates/pickups/Potion");
    // With canPick off even the chicken's touch leaves the item alone, as for goods on display.
    display.canPick = false;
    touch(display.gameObject());
    EXPECT_FALSE(display.gameObject().isDestroyed());
    EXPECT_FALSE(Game::isPotion);
    EXPECT_EQ(Game::coins, 0);
}

// The seed whose first draw from 0 to 100 is `value`.
std::uint32_t seedDrawing(int value) {
    // Tries seeds from 1 upwards, each with a new generator, so only the first draw counts. The
    // wanted value must lie between 0 and pepperDrawLimit, or the search finds no match.
    for (std::uint32_t s = 1;; ++s)
        if (engine::Random(s).range(0, Collectables::pepperDrawLimit) == value) return s;
}

TEST_F(CollectablesTest, ACoinTurnsIntoAPepperAtTheDrawsBound) {
    // The bound lies between 54, which stays a coin, and 55, which turns. The last row has the
    // highest draw but canPepper off, so it stays a coin too.
    struct Case {
        int draw;
        bool canPepper, pepper;
    } cases[] = {
        {0, true, false}, {54, true, false}, {55, true, true}, {100, true, true}, {100, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        const engine::Template& t = *e->assets().findTemplate("templates/pickups/Coin");
        // Created without running a frame, so that canPepper and the seed can be set before the
        // coin's start step makes its draw.
        engine::GameObject* coin = e->instantiate(t, {1, 4, 0});
        coin->getComponent<Collectables>()->canPepper = c.canPepper;
        // Seeded right before the start step, so that the coin's draw is the first one from this
        // seed.
        e->random().seed(seedDrawing(c.draw));
        // Peppers from earlier cases may still be in the scene, so the check uses the difference.
        const int peppers = countNamed("Pepper");
        e->world().runStarts(); // the start step alone, before the frame removes a coin that turned
        EXPECT_EQ(coin->getComponent<Collectables>()->number, static_cast<float>(c.draw));
        EXPECT_EQ(coin->isDestroyed(), c.pepper);
        EXPECT_EQ(countNamed("Pepper") - peppers, c.pepper ? 1 : 0);
        runFrames(*e, 1);
        if (c.pepper) {
            engine::GameObject* pepper = nullptr;
            for (engine::GameObject* o : e->world().allObjects())
                if (o->name() == "Pepper") pepper = o;
            // The pepper appears 0.4 below the coin's height of 4, at the same x.
            EXPECT_FLOAT_EQ(pepper->transform().position().y, 3.6f);
            EXPECT_FLOAT_EQ(pepper->transform().position().x, 1);
            EXPECT_FALSE(pepper->getComponent<Collectables>()->canPepper); // it never turns again
        }
        runFrames(*e, 1);
    }
}

TEST_F(CollectablesTest, ShieldBubbleUntilAHitTakesIt) {
    EXPECT_FALSE(shown("ShieldBubble"));
    touch(pickup("templates/pickups/Shield").gameObject());
    runFrames(*e, 1);
    EXPECT_TRUE(shown("ShieldBubble"));
    // The shield is a second life: the hit below takes it from 2 back to 1, and the chicken lives
    // on without the bubble.
    EXPECT_EQ(Game::chickenLife, 2);
    engine::GameObject& spike = e->world().createObject("Spike");
    spike.setTag("Hazard");
    death().onTriggerEnter(spike.addComponent<engine::BoxCollider2D>());
    runFrames(*e, 1);
    EXPECT_FALSE(shown("ShieldBubble"));
    EXPECT_EQ(Game::chickenLife, 1);
    EXPECT_FALSE(death().isDead());
}

TEST_F(CollectablesTest, ThePotionsTimeThenItsEnd) {
    touch(pickup("templates/pickups/Potion").gameObject());
    runFrames(*e, 2);
    EXPECT_TRUE(shown("Aura"));
    EXPECT_TRUE(shown("Aura/Sphere"));
    EXPECT_TRUE(shown("Heat"));
    engine::GameObject& row = child(named("PickupHud"), "PotionRow");
    EXPECT_TRUE(row.activeSelf());
    seconds(5);
    // The two frames run earlier count as well, so slightly less than 15 seconds remain and the
    // text reads 14.
    EXPECT_EQ(row.transform().find("Seconds")->gameObject().getComponent<engine::Text>()->text(), "14");
    // Together with the five seconds above this makes 20.2, just past the end of the effect.
    seconds(15.2f);
    // The effect is over: the heat goes, and the potion no longer stands in for a life.
    EXPECT_FALSE(Game::canPotionEffect);
    EXPECT_FALSE(Game::isPotion);
    EXPECT_FALSE(shown("Heat"));
    EXPECT_FALSE(shown("Aura"));
    EXPECT_FALSE(row.activeSelf());
    EXPECT_EQ(tally().potions, 1);
}

TEST_F(CollectablesTest, WithOneCoinSoundTheOtherCoinsAreSilent) {
    e->world().destroy(named("CoinSound2"));
    // Lets the removal take effect before the first coin is touched.
    runFrames(*e, 1);
    for (int i = 0; i < 3; ++i)
        touch(pickup("templates/pickups/Coin").gameObject());
    // Three coins pass through both turns, so the missing sound's turn comes up as well; no coin
    // may be lost to it.
    EXPECT_EQ(Game::coins, 3);
    EXPECT_NE(sound("CoinSound1").voice(), 0u);
}

TEST_F(CollectablesTest, TwoPeppersInOneFrameCountPastTheLastImage) {
    // Begins one short of the limit, so the two peppers below are the tenth and the eleventh.
    Game::SpeedMultiplier = 9;
    Collectables& tenth = pickup("templates/pickups/Pepper");
    Collectables& eleventh = pickup("templates/pickups/Pepper", {1, 3, 0});
    EXPECT_TRUE(pepperImage(9).enabled());
    // Both before the frame in which the floor is noticed: one past the eleven images.
    touch(tenth.gameObject());
    touch(eleventh.gameObject());
    // The limit works through MaximumSpeed, which Game raises only in a frame. No frame runs
    // between the touches, so the second pepper counts too and gives 11.
    EXPECT_EQ(Game::SpeedMultiplier, 11);
    runFrames(*e, 1);
    EXPECT_TRUE(pepperImage(9).enabled()); // the counter keeps the last image it showed
}

TEST_F(CollectablesTest, APotionWithoutItsHeatObjectStillEnds) {
    engine::GameObject& bare = e->world().createObject("BareHeat");
    bare.addComponent<hotEffect>();
    // The moment when the effect has run out but the potion still counts as held. The next frame
    // has to clear isPotion even though this object has no heat child.
    Game::isPotion = true;
    Game::canPotionEffect = false;
    runFrames(*e, 1);
    EXPECT_FALSE(Game::isPotion);
}

TEST_F(CollectablesTest, EveryCoinTurnsWithTheSameSprite) {
    engine::GameObject& a = pickup("templates/pickups/Coin").gameObject();
    // Created after the first coin, so equal sprites show that the turn does not depend on when a
    // coin appeared.
    engine::GameObject& b = pickup("templates/pickups/Coin", {1, 4, 0}).gameObject();
    std::set<std::string> seen;
    for (int f = 0; f < 100; ++f) {
        runFrames(*e, 1);
        const std::string sprite = a.getComponent<engine::SpriteRenderer>()->sprite().id;
        EXPECT_EQ(b.getComponent<engine::SpriteRenderer>()->sprite().id, sprite);
        seen.insert(sprite);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"pickups/coin", "pickups/coin_turn_1", "pickups/coin_turn_2"}));
}

TEST_F(CollectablesTest, CoinsStopAtTheLargestTotal) {
    // Two below the largest int, so adding 5 would overflow. The total stops at the maximum, while
    // the run's own count still gets all 5.
    Game::allCoins = std::numeric_limits<int>::max() - 2;
    Collectables& coin = pickup("templates/pickups/Coin");
    coin.quantity = 5;
    touch(coin.gameObject());
    EXPECT_EQ(Game::allCoins, std::numeric_limits<int>::max());
    EXPECT_EQ(Game::coins, 5);
}

} // namespace
} // namespace game
