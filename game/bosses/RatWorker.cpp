/*
 * Reflects no fields, and its trigger handler has no effect whoever enters.
 */
#include "game/bosses/RatWorker.h"

#include "game/bosses/RatZone.h"

namespace game {

void RatWorker::reflect(engine::TypeBuilder<RatWorker>&) {}

void RatWorker::onTriggerEnter(engine::Collider2D& other) {
    if (ratzone::isPlayer(other)) return;
}

} // namespace game
