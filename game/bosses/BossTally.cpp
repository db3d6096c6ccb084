/*
 * Asks the engine for the tally at each call; without one, a beaten boss is simply not recorded.
 */
#include "game/bosses/BossTally.h"

#include "engine/core/Engine.h"

namespace game {

BossTally* BossTally::of(engine::Engine& engine) {
    return engine.system<BossTally>();
}

void BossTally::noteBeaten(engine::Engine& engine, std::string boss) {
    if (BossTally* tally = of(engine)) tally->bossesBeaten.push_back(std::move(boss));
}

} // namespace game
