#pragma once
// The bosses the session's runs beat, in the order they fell ("forest", "rat"), for the
// headless summary. Kept by the engine, so the reloads of the game scene do not lose it.
#include "engine/core/ISystem.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

class BossTally : public engine::ISystem {
public:
    std::vector<std::string> bossesBeaten;

    // The engine's tally; null when the engine was built without one.
    static BossTally* of(engine::Engine& engine);
    // Notes a beaten boss on the engine's tally, if it has one.
    static void noteBeaten(engine::Engine& engine, std::string boss);
};

} // namespace game
