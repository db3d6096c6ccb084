/*
 * Ties each pickup and merchant component type to a string key in the engine's type registry. The
 * keys are plain strings, so renaming a class does not change its key, and a new component needs
 * its own line here. PickupTally has no entry because it is an engine system, not a scene
 * component.
 */
#include "game/pickups/PickupComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/pickups/BoostFinisher.h"
#include "game/pickups/BoostManager.h"
#include "game/pickups/CoinSpin.h"
#include "game/pickups/Collectables.h"
#include "game/pickups/PickupHud.h"
#include "game/pickups/chestAppearing.h"
#include "game/pickups/hotEffect.h"
#include "game/pickups/merchantButton.h"
#include "game/pickups/merchantController.h"
#include "game/pickups/pperCount.h"
#include "game/pickups/shieldTransform.h"

namespace game {

void registerPickupComponents(engine::TypeRegistry& registry) {
    registry.add<Collectables>("Collectables");
    registry.add<shieldTransform>("shieldTransform");
    registry.add<pperCount>("pperCount");
    registry.add<BoostManager>("BoostManager");
    registry.add<BoostFinisher>("BoostFinisher");
    registry.add<chestAppearing>("chestAppearing");
    registry.add<merchantButton>("merchantButton");
    registry.add<merchantController>("merchantController");
    registry.add<hotEffect>("hotEffect");
    registry.add<PickupHud>("PickupHud");
    registry.add<CoinSpin>("CoinSpin");
}

} // namespace game
