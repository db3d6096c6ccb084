#pragma once
// How many runs the session started from the main menu's play button. Kept by the engine, so it
// outlives the reloads of the game scene; the headless summary reports it.
#include "engine/core/ISystem.h"

namespace engine {
class Engine;
}

namespace game {

class PlayTally : public engine::ISystem {
public:
    int plays = 0;

    // The engine's tally; null when the engine was built without one.
    static PlayTally* of(engine::Engine& engine);
};

} // namespace game
