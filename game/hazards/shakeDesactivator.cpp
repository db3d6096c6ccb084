/*
 * Writes one value to the switch of every listed shaker still present; repeated entries change
 * nothing more, and each shaker reads it at its next contact.
 */
#include "game/hazards/shakeDesactivator.h"

#include "game/hazards/hazardShaker.h"

namespace game {

void shakeDesactivator::reflect(engine::TypeBuilder<shakeDesactivator>& t) {
    t.field("hs", &shakeDesactivator::hs).field("isExit", &shakeDesactivator::isExit);
}

// Hazards already gone are passed over.
void shakeDesactivator::onTriggerEnter(engine::Collider2D&) {
    for (const engine::Ref<hazardShaker>& shaker : hs)
        if (hazardShaker* h = shaker.get()) h->canShake = !isExit;
}

} // namespace game
