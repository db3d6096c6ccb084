#include "game/bosses/BossComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/bosses/coinSpawner.h"

namespace game {

void registerBossComponents(engine::TypeRegistry& registry) {
    registry.add<coinSpawner>("coinSpawner");
}

} // namespace game
