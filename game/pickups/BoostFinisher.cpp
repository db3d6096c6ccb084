/*
 * Ends the boost by clearing CanBoost on the linked BoostManager, which then stops its per-frame
 * laying. The Blink animator comes from a name lookup at start, so onStart must run before a touch
 * can flash.
 */
#include "game/pickups/BoostFinisher.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/pickups/BoostManager.h"
#include "game/pickups/SceneLookup.h"

namespace game {

void BoostFinisher::reflect(engine::TypeBuilder<BoostFinisher>& t) {
    t.field("BM", &BoostFinisher::BM)
        .field("SoundBoost", &BoostFinisher::SoundBoost)
        .field("CantTrigger", &BoostFinisher::CantTrigger);
}

void BoostFinisher::onStart() {
    Blink = pickups::findOnNamed<engine::Animator>(world(), names::Blink, "BoostFinisher");
}

void BoostFinisher::onTriggerEnter(engine::Collider2D& other) {
    if (CantTrigger || !other.gameObject().compareTag(tags::Player)) return;
    if (engine::AudioSource* sound = SoundBoost.get()) sound->play();
    if (BoostManager* boost = BM.get()) boost->CanBoost = false;
    // Set even without a linked manager: the zone is used up by one touch.
    CantTrigger = true;
    if (engine::Animator* flash = Blink.get()) flash->setTrigger("Blink");
}

} // namespace game
