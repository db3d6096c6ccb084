/*
 * Switches each listed mover still present on or off as a component; its waypoint index is left
 * alone, so a restarted stone continues toward the same point.
 */
#include "game/hazards/stonesActivators.h"

#include "game/hazards/platformPatrol.h"

namespace game {

void stonesActivators::reflect(engine::TypeBuilder<stonesActivators>& t) {
    t.field("ms", &stonesActivators::ms).field("isExit", &stonesActivators::isExit);
}

// Stones already gone are passed over.
void stonesActivators::onTriggerEnter(engine::Collider2D&) {
    for (const engine::Ref<platformPatrol>& stone : ms)
        if (platformPatrol* mover = stone.get()) mover->setEnabled(!isExit);
}

} // namespace game
