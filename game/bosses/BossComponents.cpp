#include "game/bosses/BossComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/bosses/BaloonManager.h"
#include "game/bosses/CameraToLocation.h"
#include "game/bosses/RatActivator.h"
#include "game/bosses/RatCamera.h"
#include "game/bosses/RatDeactivator.h"
#include "game/bosses/RatFinisher.h"
#include "game/bosses/RatManager.h"
#include "game/bosses/RatWorker.h"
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
    registry.add<BaloonManager>("BaloonManager");
    registry.add<CameraToLocation>("CameraToLocation");
    registry.add<RatActivator>("RatActivator");
    registry.add<RatCamera>("RatCamera");
    registry.add<RatDeactivator>("RatDeactivator");
    registry.add<RatFinisher>("RatFinisher");
    registry.add<RatManager>("RatManager");
    registry.add<RatWorker>("RatWorker");
}

} // namespace game
