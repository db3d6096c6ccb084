/*
 * Finds the tally among the engine's systems by its type.
 */
#include "game/pickups/PickupTally.h"

#include "engine/core/Engine.h"

namespace game {

PickupTally* PickupTally::of(engine::Engine& engine) {
    return engine.system<PickupTally>();
}

} // namespace game
