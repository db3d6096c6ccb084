/*
 * Plays hits, potions and deaths on the loaded game scene and checks the run's flags, the screens'
 * animation states and the death tally. Most tests set the static members of Game, report a
 * contact through touch(), then step frames at 120 a second. The order matters: a contact changes
 * lives, shield and potion at once, while the death itself follows in the chicken's next frame
 * step. Because those members outlive a scene, the base fixture resets them around each test.
 */
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/death/DeathSceneFixture.h"
#include "game/run/Jump.h"

#include <limits>

namespace game {
namespace {

using testsupport::DeathSceneFixture;

class ChickenDeathTest : public DeathSceneFixture {
protected:
    // The reset has to come first: start() loads the scene and then marks the run as started,
    // which a later reset could undo.
    void SetUp() override {
        DeathSceneFixture::SetUp();
        start();
    }
    // The chicken's picture sits on a child object; its visibility is what blinking switches.
    engine::SpriteRenderer& body() const {
        return *e->world()
                    .findWithTag("Player")
                    ->transform()
                    .find("Body")
                    ->gameObject()
                    .getComponent<engine::SpriteRenderer>();
    }
};

// The fields up to tag are the state before the contact; the rest is what must hold right after
// it.
struct HitCase {
    const char* name;
    int lives;
    bool shield, potion, invulnerable, delayForHit;
    const char* tag;
    int livesAfter;
    bool shieldAfter, potionAfter, blinking;
};

TEST_F(ChickenDeathTest, HitRules) {
    const HitCase cases[] = {
        {"plain hit takes the last life", 1, false, false, false, false, "Hazard", 0, false, false, false},
        {"shield absorbs into a blink", 2, true, false, false, false, "Hazard", 1, false, false, true},
        {"potion is used before the shield", 2, true, true, false, false, "Hazard", 1, true, false, true},
        {"potion hit still costs the last life", 1, false, true, false, false, "Hazard", 0, false, false,
         true},
        {"blink window ignores hazards", 1, false, false, true, false, "Hazard", 1, false, false, false},
        {"hit delay ignores hazards", 1, false, false, false, true, "Hazard", 1, false, false, false},
        {"other tags do nothing", 1, false, false, false, false, "Coins", 1, false, false, false},
    };
    // The rows share one scene and no frame runs between them, so each row sets all the flags it
    // depends on.
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::chickenLife = c.lives;
        Game::isShield = c.shield;
        Game::isPotion = c.potion;
        Game::isInvulnerability = c.invulnerable;
        Game::DelayForHit = c.delayForHit;
        // An earlier row's hit may have left this raised, which would pass for a blink in a row
        // that expects none.
        chickenDeath::canBlink = false;
        touch(c.tag);
        EXPECT_EQ(Game::chickenLife, c.livesAfter);
        EXPECT_EQ(Game::isShield, c.shieldAfter);
        EXPECT_EQ(Game::isPotion, c.potionAfter);
        EXPECT_EQ(chickenDeath::canBlink, c.blinking);
        // Put the run back before the chicken's frame step could see a death.
        Game::chickenLife = 1;
        Game::isInvulnerability = false;
        Game::DelayForHit = false;
    }
}

TEST_F(ChickenDeathTest, ShieldHitBlinksForTwoAndAHalfSecondsAndProtects) {
    Game::chickenLife = 2;
    Game::isShield = true;
    touch();
    int toggles = 0;
    bool shown = body().isVisible();
    for (int f = 0; f < 290; ++f) { // 2.4 s
        testsupport::runFrames(*e, 1);
        // Counts changes of visibility, not frames: 20 changes in 2.4 seconds means one about
        // every 0.12 seconds or faster.
        if (body().isVisible() != shown) ++toggles, shown = !shown;
    }
    EXPECT_GE(toggles, 20);
    touch(); // still inside the window
    EXPECT_EQ(Game::chickenLife, 1);
    // 290 frames and 24 more make about 2.62 seconds, just past the window of two and a half.
    seconds(0.2f);
    EXPECT_FALSE(chickenDeath::canBlink);
    EXPECT_FALSE(Game::isInvulnerability);
    EXPECT_TRUE(body().isVisible());
}

TEST_F(ChickenDeathTest, PotionGivesTwentySecondsOfInvulnerability) {
    chicken().onPotion();
    EXPECT_FLOAT_EQ(Game::pTimer, 20);
    seconds(19.5f);
    touch();
    EXPECT_EQ(Game::chickenLife, 1);
    // 20.5 seconds after the potion, so the protection seen at 19.5 must have run out.
    seconds(1);
    EXPECT_FALSE(Game::isInvulnerability);
    EXPECT_FALSE(Game::canPotionEffect);
}

TEST_F(ChickenDeathTest, DeathSequenceInOrder) {
    auto* chickenObject = e->world().findWithTag("Player");
    touch();
    testsupport::runFrames(*e, 1);
    // At once: the run stops and the chicken lies still without collider or hatching.
    EXPECT_FALSE(Game::started);
    EXPECT_TRUE(Game::paused);
    EXPECT_FALSE(Game::canFollow);
    // The hit took the last life, yet the count is back at 1 once the death is handled; isDead()
    // is what tells that the chicken is dead.
    EXPECT_EQ(Game::chickenLife, 1);
    EXPECT_TRUE(chicken().isDead());
    EXPECT_FALSE(chickenObject->getComponent<engine::PolygonCollider2D>()->enabled());
    EXPECT_FALSE(chickenObject->getComponent<Jump>()->enabled());
    EXPECT_EQ(stateOf("DeathCanvas/DeathMenu"), "Hidden");
    seconds(0.45f);
    EXPECT_EQ(stateOf("DeathCanvas/DeathMenu"), "Hidden");
    // 1 + 54 + 12 = 67 frames, about 0.56 seconds after the hit; the check before it stood at
    // about 0.46.
    seconds(0.1f);
    // After half a second: kinematic, and the menu opens with a flash.
    EXPECT_TRUE(chickenObject->getComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_EQ(stateOf("DeathCanvas/DeathMenu"), "Open");
    EXPECT_EQ(stateOf("DeathCanvas/PauseBlink"), "Flash");
    EXPECT_EQ(stateOf("DeathCanvas/DeathMeter"), "Hidden");
    seconds(3);
    EXPECT_EQ(tally().deaths, 1); // once per death, not once per frame
    EXPECT_EQ(tally().deathCauses, std::vector<std::string>{"Spike"});
}

TEST_F(ChickenDeathTest, WithoutReviveTheMeterOpensInstead) {
    // Set before the hit, because the choice between menu and meter is made while die() plays its
    // 0.9 seconds.
    Game::canRevive = 0;
    die();
    EXPECT_EQ(stateOf("DeathCanvas/DeathMenu"), "Hidden");
    EXPECT_EQ(stateOf("DeathCanvas/DeathMeter"), "Shown");
    EXPECT_EQ(stateOf("Canvas/SafeArea/onGame/EggButton"), "Gone");
}

TEST_F(ChickenDeathTest, DeathEndsThePotionEffectAndTheHitDelay) {
    chicken().onPotion();
    Game::isInvulnerability = false; // a gap where the potion's window had ended
    touch();                         // uses the potion, costs the last life
    Game::DelayForHit = true;        // raised by a clip the death interrupts
    seconds(0.1f);
    EXPECT_FALSE(Game::canPotionEffect);
    EXPECT_FALSE(Game::isFaster);
    // Differs from the 20 that onPotion() sets, so this cannot be a value left over from the
    // potion.
    EXPECT_FLOAT_EQ(Game::pTimer, 30);
    EXPECT_FALSE(Game::DelayForHit);
}

TEST_F(ChickenDeathTest, TheHazardsTemplateIsTheCause) {
    // A real overlap through physics, with a hazard made from its template.
    const engine::Vec3 at = e->world().findWithTag("Player")->transform().position();
    // Placed on the chicken's own position, so the contact comes from the physics step and not
    // from touch().
    ASSERT_NE(e->instantiate(*e->assets().findTemplate("templates/test/HazardBar"), at), nullptr);
    seconds(0.2f);
    EXPECT_EQ(tally().deathCauses, std::vector<std::string>{"HazardBar"});
}

TEST_F(ChickenDeathTest, DevCoinKeySaturates) {
    // Only 5 below the largest int, so a larger award added plainly would overflow, which is
    // undefined for signed numbers; the total must stop at the limit.
    Game::allCoins = std::numeric_limits<int>::max() - 5;
    e->input().beginFrame();
    e->input().pressKey(engine::Key::J);
    e->frame(testsupport::kFrame);
    EXPECT_EQ(Game::allCoins, std::numeric_limits<int>::max());
}

} // namespace
} // namespace game
