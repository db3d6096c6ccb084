/*
 * Makes the hazard components known to the engine's type registry, each under a string equal to
 * its class name. It holds no state; the registry passed in receives them all in one call.
 */
#include "game/hazards/HazardComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/hazards/AcornHelper.h"
#include "game/hazards/AcornManager.h"
#include "game/hazards/MaskHelper.h"
#include "game/hazards/MaskSpawner.h"
#include "game/hazards/Rotate.h"
#include "game/hazards/SawFinisher.h"
#include "game/hazards/SawHelper.h"
#include "game/hazards/SawSpawner.h"
#include "game/hazards/SkullsManager.h"
#include "game/hazards/enemiesActivators.h"
#include "game/hazards/fireFlies.h"
#include "game/hazards/hazardShaker.h"
#include "game/hazards/petalShoot.h"
#include "game/hazards/platformPatrol.h"
#include "game/hazards/projectile.h"
#include "game/hazards/shakeDesactivator.h"
#include "game/hazards/shooting.h"
#include "game/hazards/stonesActivators.h"
#include "game/hazards/trashSpawning.h"
#include "game/hazards/trashWarning.h"
#include "game/hazards/wallSlider.h"

namespace game {

// A new hazard component needs both its include above and a line here.
void registerHazardComponents(engine::TypeRegistry& registry) {
    registry.add<platformPatrol>("platformPatrol");
    // IFalling has no entry: it is an interface, which SawHelper and MaskHelper implement.
    // AcornHelper does not, so a sweep for IFalling passes it by.
    registry.add<SawHelper>("SawHelper");
    registry.add<MaskHelper>("MaskHelper");
    registry.add<AcornHelper>("AcornHelper");
    // SawSpawner and AcornManager instantiate templates without calling into the new object;
    // MaskSpawner goes on to hand it a path through IFalling.
    registry.add<SawSpawner>("SawSpawner");
    registry.add<MaskSpawner>("MaskSpawner");
    registry.add<AcornManager>("AcornManager");
    registry.add<SawFinisher>("SawFinisher");
    registry.add<shooting>("shooting");
    registry.add<projectile>("projectile");
    registry.add<petalShoot>("petalShoot");
    registry.add<fireFlies>("fireFlies");
    registry.add<Rotate>("Rotate");
    registry.add<SkullsManager>("SkullsManager");
    registry.add<trashWarning>("trashWarning");
    registry.add<trashSpawning>("trashSpawning");
    registry.add<wallSlider>("wallSlider");
    registry.add<hazardShaker>("hazardShaker");
    registry.add<shakeDesactivator>("shakeDesactivator");
    registry.add<stonesActivators>("stonesActivators");
    registry.add<enemiesActivators>("enemiesActivators");
}

} // namespace game
