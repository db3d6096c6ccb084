/*
 * Registers the SaveData component type with the given registry, under its own name.
 */
#include "game/save/SaveComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/save/SaveData.h"

namespace game {

void registerSaveComponents(engine::TypeRegistry& registry) {
    registry.add<SaveData>("SaveData");
}

} // namespace game
