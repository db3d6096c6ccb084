#pragma once
// What the session's runs picked up and bought, for the headless summary: coins gathered,
// peppers, shields and potions gained (picked up or bought) and purchases at the merchant.
// Kept by the engine, so the reloads of the game scene do not lose it.
#include "engine/core/ISystem.h"

namespace engine {
class Engine;
}

namespace game {

class PickupTally : public engine::ISystem {
public:
    int coinsGathered = 0;
    int peppers = 0;
    int shields = 0;
    int potions = 0;
    int purchases = 0;

    // The engine's tally; null when the engine was built without one.
    static PickupTally* of(engine::Engine& engine);
};

} // namespace game
