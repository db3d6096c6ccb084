/*
 * Adds six component types to the registry, each under a string equal to its class name. Scenes
 * and templates find a component by that string, so renaming a class must leave its string alone.
 */
#include "game/bosses/BossComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/bosses/cinematicTrigger.h"
#include "game/bosses/coinSpawner.h"
#include "game/bosses/firstBoss.h"
#include "game/bosses/firstBossController.h"
#include "game/bosses/firstBossLevers.h"
#include "game/bosses/phaseController.h"

namespace game {

void registerBossComponents(engine::TypeRegistry& registry) {
    registry.add<coinSpawner>("coinSpawner");
    registry.add<firstBoss>("firstBoss");
    registry.add<firstBossController>("firstBossController");
    registry.add<firstBossLevers>("firstBossLevers");
    registry.add<phaseController>("phaseController");
    registry.add<cinematicTrigger>("cinematicTrigger");
}

} // namespace game
