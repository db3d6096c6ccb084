/*
 * Enters the run's components and animator state behaviours in the engine's type registry, each
 * under a text name equal to its class name. Game alone is given an explicit execution order.
 */
#include "game/run/RunComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/run/CameraFollow.h"
#include "game/run/CameraShake.h"
#include "game/run/Destroy_Behaviour.h"
#include "game/run/Follow.h"
#include "game/run/Game.h"
#include "game/run/Hatch_Behaviour.h"
#include "game/run/Jump.h"
#include "game/run/backgroundScroller.h"
#include "game/run/backgroundTriggers.h"
#include "game/run/chickenHatch.h"
#include "game/run/eggsDestroy.h"
#include "game/run/worldSwitcher.h"

namespace game {

void registerRunComponents(engine::TypeRegistry& registry) {
    // Every other component sees the run state as this frame's step of Game left it.
    registry.add<Game>("Game").executionOrder(-1000);
    // No order is set from here on, so code must not count on Jump stepping before chickenHatch,
    // for example.
    registry.add<chickenHatch>("chickenHatch");
    registry.add<Jump>("Jump");
    registry.add<eggsDestroy>("eggsDestroy");
    registry.add<Follow>("Follow");
    registry.add<CameraFollow>("CameraFollow");
    registry.add<CameraShake>("CameraShake");
    registry.add<backgroundScroller>("backgroundScroller");
    registry.add<backgroundTriggers>("backgroundTriggers");
    registry.add<worldSwitcher>("worldSwitcher");
    // State behaviours have their own call because they derive from StateBehaviour, not Component.
    registry.addStateBehaviour<Hatch_Behaviour>("Hatch_Behaviour");
    registry.addStateBehaviour<Destroy_Behaviour>("Destroy_Behaviour");
}

} // namespace game
