/*
 * The touch only raises flags; the laying itself happens in onUpdate, which calls fastHatch on the
 * egg button's chickenHatch each frame while CanBoost is set. CanBoost is the state shared with
 * BoostFinisher, which clears it from outside.
 */
#include "game/pickups/BoostManager.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/pickups/SceneLookup.h"
#include "game/run/chickenHatch.h"

namespace game {

void BoostManager::reflect(engine::TypeBuilder<BoostManager>& t) {
    t.field("BoostSound", &BoostManager::BoostSound)
        .field("CanBoost", &BoostManager::CanBoost)
        .field("CantTrigger", &BoostManager::CantTrigger);
}

void BoostManager::onStart() {
    CH = pickups::findOnNamed<chickenHatch>(world(), names::EggButton, "BoostManager");
    Blink = pickups::findOnNamed<engine::Animator>(world(), names::Blink, "BoostManager");
}

void BoostManager::onUpdate() {
    if (!CanBoost) return;
    if (chickenHatch* button = CH.get()) button->fastHatch();
}

void BoostManager::onTriggerEnter(engine::Collider2D& other) {
    if (CantTrigger || !other.gameObject().compareTag(tags::Player)) return;
    if (engine::AudioSource* sound = BoostSound.get()) sound->play();
    CanBoost = true;
    // Stays set after the boost has ended, so coming back into the zone does not start another.
    CantTrigger = true;
    if (engine::Animator* flash = Blink.get()) flash->setTrigger("Blink");
}

} // namespace game
