// The boost stretch between its two zones, and the zones that show and hide the merchant's
// chest and caption.
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/pickups/BoostManager.h"
#include "game/pickups/PickupSceneFixture.h"
#include "game/pickups/chestAppearing.h"

#include <set>

namespace game {
namespace {

using testsupport::PickupSceneFixture;

// The two zones as a boost chunk places them.
constexpr const char* kStretch = R"({"name": "Stretch", "children": [
  {"template": "templates/pickups/BoostStart", "position": [0, 3, 0]},
  {"template": "templates/pickups/BoostEnd", "position": [0, 12, 0], "set": {"BoostFinisher": {"BM": "BoostStart"}}}]})";

// Plays the boost stretch and the merchant's chest zones by touching them with the chicken and
// watching what the following frames show. For the boost, a start zone and an end zone are placed
// together and linked, so that touching the end switches off CanBoost on the start's BoostManager.
// The results are read from the chicken's animation states, the egg count and the voice numbers of
// the zones' sounds. The chest tests look at the colours and the text of two interface elements,
// which a zone changes once before it is destroyed.
class BoostTest : public PickupSceneFixture {
protected:
    void SetUp() override {
        PickupSceneFixture::SetUp();
        // Placed after the base set-up, which builds the scene it goes into. start() and end()
        // look inside this object, so they work only from here on.
        stretch = &placeJson(kStretch);
    }
    // The chicken's animation states seen over `s` seconds.
    std::set<std::string> statesOver(float s) {
        // A set keeps which states occurred, not their order or length. Sampling happens once per
        // frame, at 120 frames for a second.
        std::set<std::string> seen;
        const auto* animator = chickenObject().getComponent<engine::Animator>();
        for (int f = 0; f < static_cast<int>(s * 120); ++f) {
            testsupport::runFrames(*e, 1);
            seen.insert(std::string(animator->currentState().name));
        }
        return seen;
    }
    std::string blinkState() const {
        return std::string(named("Blink").getComponent<engine::Animator>()->currentState().name);
    }
    engine::GameObject& start() const { return child(*stretch, "BoostStart"); }
    engine::GameObject& end() const { return child(*stretch, "BoostEnd"); }
    // A voice number other than 0 shows that the sound was played, and an unchanged number shows
    // that it was not started again.
    std::uint64_t voiceOf(engine::GameObject& zone) const {
        return child(zone, "Sound").getComponent<engine::AudioSource>()->voice();
    }

    engine::GameObject* stretch = nullptr;
};

TEST_F(BoostTest, FromTheStartZoneTheChickenHatchesFastUntilTheEndZone) {
    // The baseline: without a boost or a tap the chicken stays idle, so the hatching seen later
    // comes from the zone.
    EXPECT_EQ(statesOver(1), std::set<std::string>{"Idle"});
    touch(start());
    EXPECT_TRUE(start().getComponent<BoostManager>()->CanBoost);
    EXPECT_NE(voiceOf(start()), 0u);
    testsupport::runFrames(*e, 1);
    EXPECT_EQ(blinkState(), "Blink");
    // Without a single tap, at the fast rate only.
    const std::set<std::string> boosted = statesOver(3);
    EXPECT_TRUE(boosted.count("HatchFaster"));
    EXPECT_FALSE(boosted.count("Hatch"));
    EXPECT_GE(Game::eggs, 8);

    touch(end());
    EXPECT_FALSE(start().getComponent<BoostManager>()->CanBoost);
    EXPECT_NE(voiceOf(end()), 0u);
    statesOver(0.5f); // a hatch under way ends
    // Counted only after the half second above, so an egg from a hatch that was under way at the
    // end zone is not taken for a new one.
    const int eggs = Game::eggs;
    EXPECT_EQ(statesOver(2), std::set<std::string>{"Idle"});
    EXPECT_EQ(Game::eggs, eggs);
}

TEST_F(BoostTest, EachZoneFiresOnce) {
    touch(start());
    touch(end());
    // Both numbers are taken after the first pass; the second pass must leave them as they are.
    const std::uint64_t startVoice = voiceOf(start()), endVoice = voiceOf(end());
    touch(start()); // passing it again (after a fall) starts nothing
    EXPECT_FALSE(start().getComponent<BoostManager>()->CanBoost);
    EXPECT_EQ(voiceOf(start()), startVoice);
    touch(end());
    EXPECT_EQ(voiceOf(end()), endVoice);
}

TEST_F(BoostTest, TheBoostWaitsWhileHatchingIsBlocked) {
    touch(start());
    // Set after the touch, so the boost has begun and the block alone holds back the eggs.
    Game::cantHatch = true; // an offer's zone
    const int eggs = Game::eggs;
    statesOver(2);
    EXPECT_EQ(Game::eggs, eggs);
}

class ChestTest : public PickupSceneFixture {
protected:
    engine::Image& chest() const { return *named("AllCoinsChest").getComponent<engine::Image>(); }
    engine::Text& caption() const { return *named("MerchantText").getComponent<engine::Text>(); }
};

TEST_F(ChestTest, ZonesShowThenHideTheChestAndTheCaption) {
    // Hidden means fully transparent here: the zones change colours and leave the objects in
    // place.
    const engine::Color none{0, 0, 0, 0};
    EXPECT_EQ(chest().color(), none);
    EXPECT_EQ(caption().color(), none);
    // The order matters: the hide zone proves something only after the show zone has made both
    // elements visible.
    struct Step {
        const char* zone;
        engine::Color chest, caption;
    } steps[] = {{"templates/pickups/ChestShow", chestAppearing::shown, chestAppearing::caption},
                 {"templates/pickups/ChestHide", none, none}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.zone);
        engine::GameObject& zone = place(s.zone);
        touch(zone);
        EXPECT_EQ(chest().color(), s.chest);
        EXPECT_EQ(caption().color(), s.caption);
        EXPECT_TRUE(zone.isDestroyed());
    }
}

TEST_F(ChestTest, TheCaptionTellsTheCoinTotalAndThePricesInView) {
    Game::allCoins = 75;
    testsupport::runFrames(*e, 1);
    EXPECT_EQ(caption().text(), "金币 75");
    place("templates/pickups/Merchant", {0, 8, 0});
    touch(place("templates/pickups/ChestShow"));
    testsupport::runFrames(*e, 1);
    // The whole line is compared, with three spaces between its parts. The prices join the coin
    // total once a merchant is in place and the show zone has been touched.
    EXPECT_EQ(caption().text(), "金币 75   护盾 20   药水 30");
}

} // namespace
} // namespace game
