/*
 * Puts chunks into the level through placeChunk, by two routes. firstSpawn places one starter at
 * the spawn point as it stands, while devSpawn moves that shared point to the newest bound before
 * each chunk. Both log an error and stop when their needs are not met.
 */
#include "game/level/obstacleLoader.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/level/ChunkPlacement.h"

namespace game {

void obstacleLoader::reflect(engine::TypeBuilder<obstacleLoader>& t) {
    t.field("Chunks", &obstacleLoader::Chunks)
        .field("Spawn", &obstacleLoader::Spawn)
        .field("Holder", &obstacleLoader::Holder)
        .field("DevChunks", &obstacleLoader::DevChunks)
        .method("firstSpawn", &obstacleLoader::firstSpawn);
}

void obstacleLoader::firstSpawn(int Random) {
    if (Chunks.empty() || !Spawn) {
        engine::log::error(
            "obstacleLoader: no starter chunks or no spawn point; the run starts without a level");
        return;
    }
    const int count = static_cast<int>(Chunks.size());
    if (Random < 0 || Random >= count) {
        // A short starter list still gives the run a first chunk.
        engine::log::error("obstacleLoader: starter {0} asked for, {1} exist; using {2}", Random, count,
                           ((Random % count) + count) % count);
        // The double remainder keeps the index in range for negatives too: with 3 starters, 5
        // gives 2 and -1 gives -1 + 3 = 2.
        Random = ((Random % count) + count) % count;
    }
    placeChunk(engine(), Chunks[static_cast<std::size_t>(Random)], *Spawn.get(), Holder.get(),
               "obstacleLoader");
}

} // namespace game

namespace game {

void obstacleLoader::devSpawn() {
    std::vector<engine::GameObject*> bounds;
    for (const engine::TemplateRef& chunk : DevChunks) {
        // Searched again on each pass, so a bound brought in by the chunk just placed is the one
        // the next chunk stacks on.
        world().findAllWithTag("ChunkBound", bounds);
        if (bounds.empty() || !Spawn) {
            engine::log::error("obstacleLoader: no chunk to stack the development chunks on");
            return;
        }
        // Lookups list the newest last; the sequencer moves the point the same way.
        Spawn->setPosition({0, bounds.back()->transform().position().y, 0});
        placeChunk(engine(), chunk, *Spawn.get(), Holder.get(), "obstacleLoader");
    }
}

} // namespace game
