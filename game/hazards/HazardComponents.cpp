#include "game/hazards/HazardComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/hazards/AcornHelper.h"
#include "game/hazards/AcornManager.h"
#include "game/hazards/MaskHelper.h"
#include "game/hazards/MaskSpawner.h"
#include "game/hazards/SawFinisher.h"
#include "game/hazards/SawHelper.h"
#include "game/hazards/SawSpawner.h"
#include "game/hazards/platformPatrol.h"

namespace game {

void registerHazardComponents(engine::TypeRegistry& registry) {
    registry.add<platformPatrol>("platformPatrol");
    registry.add<SawHelper>("SawHelper");
    registry.add<MaskHelper>("MaskHelper");
    registry.add<AcornHelper>("AcornHelper");
    registry.add<SawSpawner>("SawSpawner");
    registry.add<MaskSpawner>("MaskSpawner");
    registry.add<AcornManager>("AcornManager");
    registry.add<SawFinisher>("SawFinisher");
}

} // namespace game
