/*
 * Keeps session maxima of the run's counters, sampled at frame end, with the world held to 0..2.
 */
#include "app/ClimbTally.h"

#include "game/run/Game.h"
#include "game/run/backgroundScroller.h"

#include <algorithm>

namespace app {

void ClimbTally::frameEnd(engine::Engine&) {
    allChunks = std::max(allChunks, game::Game::allChunks);
    world = std::max(world, std::clamp(game::backgroundScroller::WorldNumber, 0, 2));
}

} // namespace app
