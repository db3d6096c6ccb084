/*
 * Binds each level component class to a text name in the registry; it must run before chunks are
 * built, since the asset check expects these classes to be registered already.
 */
#include "game/level/LevelComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/level/CeilingPass.h"
#include "game/level/Cheat.h"
#include "game/level/ChunkManager.h"
#include "game/level/ChunkSpawner.h"
#include "game/level/boundSpawner.h"
#include "game/level/chunkResizer.h"
#include "game/level/finishChunk.h"
#include "game/level/obstacleLoader.h"

namespace game {

// The names match the class spelling exactly, mixed case included.
void registerLevelComponents(engine::TypeRegistry& registry) {
    registry.add<ChunkManager>("ChunkManager");
    registry.add<ChunkSpawner>("ChunkSpawner");
    registry.add<obstacleLoader>("obstacleLoader");
    registry.add<CeilingPass>("CeilingPass");
    registry.add<finishChunk>("finishChunk");
    registry.add<chunkResizer>("chunkResizer");
    registry.add<boundSpawner>("boundSpawner");
    registry.add<Cheat>("Cheat");
}

} // namespace game
