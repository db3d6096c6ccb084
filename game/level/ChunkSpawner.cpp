/*
 * Turns each spawner marker that enters the zone into one placement step, using the sequencer
 * looked up by object name at start; without one, entries do nothing and leave the marker alone.
 */
#include "game/level/ChunkSpawner.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/level/ChunkManager.h"

namespace game {

void ChunkSpawner::reflect(engine::TypeBuilder<ChunkSpawner>&) {}

void ChunkSpawner::onStart() {
    engine::GameObject* sequencer = world().find("ChickenAndChunkSpawner");
    ChunkDeployer = sequencer ? sequencer->getComponent<ChunkManager>() : nullptr;
    if (!ChunkDeployer)
        engine::log::error("ChunkSpawner: no ChunkManager on an object named \"ChickenAndChunkSpawner\"");
}

void ChunkSpawner::onTriggerEnter(engine::Collider2D& other) {
    // Skips a collider already marked destroyed, so it cannot ask for a second chunk.
    if (other.isDestroyed() || !other.gameObject().compareTag("Spawner")) return;
    ChunkManager* manager = ChunkDeployer.get();
    if (!manager) return;
    manager->ChunkSpawner();
    world().destroy(other);
}

} // namespace game
