/*
 * Registers the three components of the death sequence, each under a string equal to its class
 * name, with the given registry.
 */
#include "game/death/DeathComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/death/chickenDeath.h"
#include "game/death/deathManager.h"
#include "game/death/sliderMeter.h"

namespace game {

void registerDeathComponents(engine::TypeRegistry& registry) {
    registry.add<chickenDeath>("chickenDeath");
    registry.add<deathManager>("deathManager");
    registry.add<sliderMeter>("sliderMeter");
}

} // namespace game
