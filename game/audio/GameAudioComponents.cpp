/*
 * Adds the five music, sound and haptics component classes to the type registry, each under a
 * string spelled like its class, as one of the groups that registerGameComponents puts together.
 */
#include "game/audio/GameAudioComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/audio/AndroidHaptics.h"
#include "game/audio/HapticsManager.h"
#include "game/audio/UniqueSounds.h"
#include "game/audio/soundAllocate.h"
#include "game/audio/soundController.h"

namespace game {

void registerGameAudioComponents(engine::TypeRegistry& registry) {
    registry.add<soundController>("soundController");
    registry.add<UniqueSounds>("UniqueSounds");
    registry.add<soundAllocate>("soundAllocate");
    registry.add<HapticsManager>("HapticsManager");
    registry.add<AndroidHaptics>("AndroidHaptics");
}

} // namespace game
