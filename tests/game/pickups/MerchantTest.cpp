// Buying by standing in an offer's zone: the progress at its steps, payment from the run's
// coins or the coin total, the refusal, and the offers that share one progress counter.
#include "engine/ui/Slider.h"
#include "game/death/chickenDeath.h"
#include "game/pickups/PickupSceneFixture.h"
#include "game/pickups/merchantButton.h"
#include "game/pickups/merchantController.h"

namespace game {
namespace {

using testsupport::PickupSceneFixture;

class MerchantTest : public PickupSceneFixture {
protected:
    void SetUp() override {
        PickupSceneFixture::SetUp();
        merchant = &place("templates/pickups/Merchant", {0, 8, 0});
    }
    merchantController& controller() const {
        return *named("purchaseManager").getComponent<merchantController>();
    }
    engine::GameObject& offer(const char* name) const { return child(*merchant, name); }
    merchantButton& button(const char* name) const { return *offer(name).getComponent<merchantButton>(); }
    engine::Ref<engine::AudioSource> result(const char* name, std::size_t r) const {
        return button(name).resultSFX.at(r);
    }
    bool interfaceShown() const { return child(named("purchaseManager"), "Panel").activeSelf(); }

    engine::GameObject* merchant = nullptr;
};

TEST_F(MerchantTest, ProgressStepsEveryQuarterSecondWhileTheChickenStands) {
    touch(offer("ShieldOffer"));
    EXPECT_TRUE(Game::cantHatch);
    EXPECT_TRUE(controller().onMerchant);
    struct Step {
        float at;
        float progress;
    } steps[] = {{0.2f, 0}, {0.3f, 1}, {1.05f, 4}, {2.05f, 8}};
    float now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(controller().progress, s.progress);
        EXPECT_TRUE(interfaceShown());
    }
    // The bar eases toward the count.
    const float bar = controller().slider->value();
    EXPECT_GT(bar, 5);
    EXPECT_LE(bar, 8);
    leave(offer("ShieldOffer"));
    EXPECT_FALSE(Game::cantHatch);
    testsupport::runFrames(*e, 1);
    EXPECT_EQ(controller().progress, 0);
    EXPECT_EQ(controller().slider->value(), 0);
    EXPECT_FALSE(interfaceShown());
}

struct PayCase {
    const char* name;
    const char* offer;
    int coins, allCoins;
    bool bought;
    int coinsAfter, allCoinsAfter;
};

TEST_F(MerchantTest, PaymentFromEitherSourceOrRefusal) {
    const PayCase cases[] = {
        // The run's coins pay first and leave the coin total as it is.
        {"shield from the run's coins", "ShieldOffer", 150, 900, true, 130, 900},
        {"shield from the total", "ShieldOffer", 10, 900, true, 10, 880},
        {"shield at the exact price", "ShieldOffer", 20, 20, true, 0, 20},
        {"shield too dear", "ShieldOffer", 5, 19, false, 5, 19},
        {"potion from the run's coins", "PotionOffer", 40, 40, true, 10, 40},
        {"potion from the total", "PotionOffer", 0, 30, true, 0, 0},
        {"potion too dear", "PotionOffer", 29, 29, false, 29, 29},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::resetRunState();
        Game::started = true;
        const bool shield = std::string(c.offer) == "ShieldOffer";
        // The offer's zone over the chicken, which stands on the ground: a real contact.
        merchant = &place("templates/pickups/Merchant", {shield ? 1.05f : -1.05f, -1.0f, 0});
        Game::coins = c.coins;
        Game::allCoins = c.allCoins;
        const engine::Ref<engine::AudioSource> ok = result(c.offer, 0), fail = result(c.offer, 1);
        seconds(3.1f); // the count of 3 s has just ended, its next step not yet begun
        EXPECT_EQ(Game::coins, c.coinsAfter);
        EXPECT_EQ(Game::allCoins, c.allCoinsAfter);
        EXPECT_EQ(merchant->transform().find(c.offer) == nullptr, c.bought);
        EXPECT_EQ(Game::isShield, c.bought && shield);
        EXPECT_EQ(Game::chickenLife, c.bought && shield ? 2 : 1);
        EXPECT_EQ(Game::canPotionEffect, c.bought && !shield);
        // The success sound removes itself once played; the failure sound stays for the next try.
        EXPECT_EQ(!ok, c.bought);
        EXPECT_EQ(fail && fail->voice() != 0, !c.bought);
        EXPECT_EQ(controller().progress, 0);
        if (c.bought) {
            // The zone's removal is the chicken's leave: hatching works again.
            testsupport::runFrames(*e, 2);
            EXPECT_FALSE(Game::cantHatch);
            EXPECT_FALSE(controller().onMerchant);
        }
        e->world().destroy(*merchant);
        testsupport::runFrames(*e, 1);
        EXPECT_FALSE(Game::cantHatch);
    }
}

TEST_F(MerchantTest, ARefusalCountsAgainWhileTheChickenStays) {
    Game::coins = 0;
    Game::allCoins = 0;
    touch(offer("ShieldOffer"));
    int refusals = 0;
    std::uint64_t voice = 0;
    const engine::Ref<engine::AudioSource> fail = result("ShieldOffer", 1);
    for (int f = 0; f < 120 * 7; ++f) {
        testsupport::runFrames(*e, 1);
        const std::uint64_t v = fail->voice();
        if (v != voice) ++refusals, voice = v;
    }
    EXPECT_EQ(refusals, 2); // about every three seconds
    Game::allCoins = 50;    // the coins came in (the development key)
    seconds(3.2f);
    EXPECT_TRUE(Game::isShield);
}

TEST_F(MerchantTest, OneStayBuysOnlyTheOfferStoodIn) {
    Game::allCoins = 1000;
    touch(offer("PotionOffer"));
    seconds(3.5f);
    EXPECT_EQ(e->world().find("PotionOffer"), nullptr);
    EXPECT_TRUE(Game::canPotionEffect);
    // The shield offer read the same progress counter but was not stood in.
    EXPECT_FALSE(offer("ShieldOffer").isDestroyed());
    EXPECT_FALSE(Game::isShield);
    EXPECT_EQ(Game::allCoins, 970);
    EXPECT_EQ(tally().purchases, 1);
    EXPECT_EQ(tally().potions, 1);
}

TEST_F(MerchantTest, APotionIsDrunkWithoutTheItemEverBeingTouched) {
    Game::coins = 30;
    touch(offer("PotionOffer"));
    seconds(3.2f);
    EXPECT_TRUE(Game::isPotion);
    EXPECT_TRUE(Game::isInvulnerability);
    EXPECT_GT(Game::pTimer, 19.5f); // the countdown has just begun
    EXPECT_EQ(countNamed("PotionDisplay"), 0);
}

TEST_F(MerchantTest, APotionOfferWithoutItsItemStillGivesThePotion) {
    Game::coins = 30;
    e->world().destroy(child(offer("PotionOffer"), "PotionDisplay"));
    testsupport::runFrames(*e, 1);
    touch(offer("PotionOffer"));
    seconds(3.2f);
    EXPECT_TRUE(Game::canPotionEffect);
    EXPECT_EQ(Game::coins, 0);
}

TEST_F(MerchantTest, HatchingIsBlockedOnlyInsideTheZone) {
    auto tapOnce = [&] {
        const engine::Vec2 button{270, 130};
        e->input().beginFrame();
        e->input().pointerDown(button);
        e->frame(testsupport::kFrame);
        e->input().beginFrame();
        e->input().pointerUp(button);
        e->frame(testsupport::kFrame);
        seconds(0.8f);
    };
    touch(offer("ShieldOffer"));
    tapOnce();
    EXPECT_EQ(Game::eggs, 0);
    leave(offer("ShieldOffer"));
    tapOnce();
    EXPECT_EQ(Game::eggs, 1);
}

} // namespace
} // namespace game
