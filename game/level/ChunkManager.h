#pragma once
// The chunk sequencer: each time a chunk's spawner marker reaches the spawner zone it places
// the next template on top, world after world by a fixed schedule over shuffled template
// lists, with one merchant per world (every tenth placement in the sky) and the boss chunks
// between the worlds, and keeps at most three chunks alive.
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/level/ChunkData.h"

#include <vector>

namespace game {

class ChunkManager : public engine::Component {
public:
    using Templates = std::vector<engine::TemplateRef>;

    engine::TemplateRef tempGO;            // swap slot of Shuffle
    std::vector<ChunkData> DataFromWorlds; // the ten lists, see `listSizes`
    engine::TransformRef Holder;           // parent of every chunk
    Templates NoviceForest, EasyForest, MediumForest, HardForest, SawsForest, BoostsForest;
    engine::TemplateRef MerchantForest; // the first merchant a player ever meets
    engine::TemplateRef BossForest;
    engine::TemplateRef MerchantForestRemove; // every later forest merchant
    Templates CityChunks, SawsCity, BoostsCity;
    engine::TemplateRef MerchantCity; // never placed
    engine::TemplateRef SemiBossCity;
    engine::TemplateRef BossCity; // never placed
    engine::TemplateRef MerchantCityRemove;
    Templates SkiesChunks;
    engine::TemplateRef MerchantSky;
    std::vector<engine::ObjectRef> ChunksActive; // chunks found at the last placement
    engine::ObjectRef LastChunk;                 // bound marker found at the last placement
    engine::TransformRef Spawn;                  // where the next chunk goes
    int ForestMerchantTrigger = 0;               // values of allChunks at which merchants come
    int CityMerchantTrigger = 0;
    int SkyMerchantTrigger = 0;
    Templates* ChunksToSpawn = nullptr; // the list the schedule draws from
    int ChunkReset = 0;                 // next index within ChunksToSpawn
    int WhichWorld = 0;                 // 0 forest, 1 city, 2 sky

    static constexpr int maxChunksAlive = 3;
    static constexpr int forestBossAt = 19; // allChunks at the forest boss
    static constexpr int cityBossAt = 32;   // allChunks at the city semi-boss
    static constexpr int skyMerchantEvery = 10;
    // Templates taken from each DataFromWorlds entry, in entry order.
    static constexpr int listSizes[10] = {3, 3, 7, 7, 6, 3, 3, 3, 3, 3};
    static constexpr const char* experienceKey = "ExperienceLlevel";

    void onStart() override;

    // One placement step; called by the ChunkSpawner zone for each spawner marker.
    void ChunkSpawner();
    void LogFromChunks();
    void Shuffle(Templates& World);
    void ForestChunkDeploy(int ChunksSpawned);
    void CityChunkDeploy(int ChunksSpawned);
    void SkyChunkDeploy(int ChunksSpawned);
    void MerchantDeploy(const engine::TemplateRef& Merchant);
    void BossDeploy(const engine::TemplateRef& Boss);
    void MerchantShuffle();
    void CreateForestWorld();
    void CreateCityWorld();
    void CreateSkyWorld();
    void AllShuffles();
    void ForestShuffle();
    void CityShuffle();
    void SkyShuffle();

    static void reflect(engine::TypeBuilder<ChunkManager>& t);

    // One row of a world's schedule: at this numberChunks, draw from `list` starting at `index`.
    struct ScheduleCase {
        int numberChunks;
        Templates ChunkManager::*list;
        int index;
    };

private:
    void deployForestOrCity(int ChunksSpawned, const ScheduleCase* cases, std::size_t count);
    void placeFromSchedule();
    bool place(const engine::TemplateRef& chunk);
    Templates copyList(std::size_t entry) const;
    void ensureSpawnPoint();
    void removeOldestChunk();
    void moveSpawnToNewestBound();

    std::vector<engine::GameObject*> found;
    bool reportedScheduleEnd = false;
};

} // namespace game
