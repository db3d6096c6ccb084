/*
 * Finds the tally by its type among the engine's systems.
 */
#include "game/ui/PlayTally.h"

#include "engine/core/Engine.h"

namespace game {

PlayTally* PlayTally::of(engine::Engine& engine) {
    return engine.system<PlayTally>();
}

} // namespace game
