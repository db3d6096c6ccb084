/*
 * Runs one merchant offer from entry to sale. Entering the zone sets this offer's canCount and the
 * controller's shared onMerchant; onUpdate then lets count() raise the shared progress until
 * purchase() either charges and grants or refuses. Both outcomes reset the progress, and a sale
 * also destroys the offer. Leaving clears both flags.
 */
#include "game/pickups/merchantButton.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/audio/soundAllocate.h"
#include "game/death/chickenDeath.h"
#include "game/pickups/Collectables.h"
#include "game/pickups/PickupTally.h"
#include "game/pickups/SceneLookup.h"
#include "game/pickups/merchantController.h"
#include "game/run/CameraShake.h"
#include "game/run/Game.h"

namespace game {

namespace {
// Indexes into resultSFX, so they must match the order in which that list is filled.
constexpr std::size_t kSuccess = 0;
constexpr std::size_t kFailure = 1;
} // namespace

void merchantButton::reflect(engine::TypeBuilder<merchantButton>& t) {
    t.field("isShield", &merchantButton::isShield)
        .field("startCounting", &merchantButton::startCounting)
        .field("totalDuration", &merchantButton::totalDuration)
        .field("totalTimer", &merchantButton::totalTimer)
        .field("miniDuration", &merchantButton::miniDuration)
        .field("cs", &merchantButton::cs)
        .field("sfx", &merchantButton::sfx)
        .field("resultSFX", &merchantButton::resultSFX)
        .field("shieldValue", &merchantButton::shieldValue)
        .field("pepperValue", &merchantButton::pepperValue);
}

// A lookup that fails leaves its reference empty. Blink and shake are then skipped, but without
// the controller onUpdate returns at once and the offer can't sell.
void merchantButton::onStart() {
    mc = pickups::findOnNamed<merchantController>(world(), names::purchaseManager, "merchantButton");
    blink = pickups::findOnNamed<engine::Animator>(world(), names::Blink, "merchantButton");
    cshake = pickups::findOnNamed<CameraShake>(world(), names::Camera, "merchantButton");
}

void merchantButton::onTriggerEnter(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(tags::Player)) return;
    Game::cantHatch = true;
    if (engine::AudioSource* hum = sfx.get()) hum->play();
    if (merchantController* m = mc.get()) m->onMerchant = true;
    canCount = true;
}

// Also when the zone goes after a purchase: the chicken is then free to climb on.
void merchantButton::onTriggerExit(engine::Collider2D& other) {
    // Clearing the shared flag makes the next onUpdate of an offer reset the count, unless another
    // zone has set the flag again by then.
    if (!other.gameObject().compareTag(tags::Player)) return;
    Game::cantHatch = false;
    if (engine::AudioSource* hum = sfx.get()) hum->stop();
    merchantController* m = mc.get();
    if (m) m->onMerchant = false;
    canCount = false;
    engine::log::info("{0}", m ? m->progress : 0.0f);
}

void merchantButton::onUpdate() {
    merchantController* m = mc.get();
    if (!m) return;
    if (!m->onMerchant) {
        m->sliderReset();
        return;
    }
    if (!canCount) return;
    // Progress rises by one whole step per call and is tested straight after, so counting up from
    // zero can't jump past the exact comparison.
    count();
    // Only the offer the chicken stands in may sell: the progress is shared by every offer.
    if (m->progress == merchantController::stepsToBuy) purchase();
}

// Needs a valid mc, which onUpdate has checked. Time beyond miniDuration is dropped: at 0.1 s a
// frame, a 0.25 s step takes three frames. The frame in which startCounting reaches totalDuration
// adds nothing to totalTimer, so with the default durations and 0.125 s frames the twelfth step
// comes on frame 25, not 24.
void merchantButton::count() {
    const float dt = engine().time().deltaTime();
    startCounting += dt;
    if (startCounting >= totalDuration) {
        startCounting = 0;
        return;
    }
    totalTimer += dt;
    if (totalTimer >= miniDuration) {
        mc->progress += 1;
        totalTimer = 0;
    }
}

void merchantButton::purchase() {
    const int p = price();
    // One purse must cover the whole price; the two are not added together. At a price of 30, 20
    // run coins and 20 in the total are refused, while 40 and 100 leave 10 and 100.
    if (Game::allCoins >= p || Game::coins >= p) {
        if (engine::Animator* flash = blink.get()) flash->setTrigger("Blink");
        shake();
        // The run's coins pay first and leave the coin total as it is.
        if (Game::coins >= p)
            Game::coins -= p;
        else if (Game::allCoins >= p)
            Game::allCoins -= p;
        grant();
        playResult(kSuccess);
        // A finished count must not sell a second offer before the leave arrives.
        mc->sliderReset();
        if (PickupTally* tally = PickupTally::of(engine())) tally->purchases += 1;
        world().destroy(gameObject());
        return;
    }
    // Counting starts over, so a chicken that stays in the zone gets another try after twelve more
    // steps.
    mc->sliderReset();
    playResult(kFailure);
    shake();
}

// A second shield adds another life while the flag simply stays true. For a potion, the tally is
// raised here only when there is no display item to call.
void merchantButton::grant() {
    if (isShield) {
        Game::isShield = true;
        Game::chickenLife += 1;
        if (PickupTally* tally = PickupTally::of(engine())) tally->shields += 1;
        return;
    }
    if (Collectables* item = cs.get()) {
        item->onPotion();
        return;
    }
    // No item on display (or already sold): the chicken still gets what was paid for.
    engine::GameObject* player = world().findWithTag(tags::Player);
    chickenDeath* chicken = player ? player->getComponent<chickenDeath>() : nullptr;
    if (chicken) chicken->onPotion();
    if (PickupTally* tally = PickupTally::of(engine())) tally->potions += 1;
}

// A short list or an empty entry just means no sound; the sale or refusal is unaffected.
void merchantButton::playResult(std::size_t result) {
    if (result >= resultSFX.size()) return;
    engine::AudioSource* sound = resultSFX[result].get();
    if (!sound) return;
    sound->play();
    if (auto* oneShot = sound->gameObject().getComponent<soundAllocate>()) oneShot->destroySound();
}

void merchantButton::shake() {
    if (CameraShake* camera = cshake.get()) startSequence(camera->Shake(shakeDuration, shakeMagnitude));
}

} // namespace game
