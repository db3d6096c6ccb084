/*
 * Grows the level by at most one chunk per ChunkSpawner call. At start it draws the merchant
 * positions, copies the template lists and shuffles them. Each call then removes an old chunk if
 * too many are alive, moves the spawn point to the newest bound, and places a merchant, a boss or
 * the next scheduled chunk for the current world. Game::allChunks decides when merchants and
 * bosses come, while Game::numberChunks is the step within a world's schedule; both are raised
 * here only after a successful placement.
 */
#include "game/level/ChunkManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "game/level/ChunkPlacement.h"
#include "game/run/Game.h"

#include <string>
#include <utility>

namespace game {

namespace {

using CM = ChunkManager;

// Rows without a case of their own ("continue") take the next template of the current list.
constexpr CM::ScheduleCase kForestSchedule[] = {
    {0, &CM::NoviceForest, 0},  {1, &CM::EasyForest, 0},   {2, &CM::SawsForest, 0},
    {3, &CM::BoostsForest, 0},  {4, &CM::MediumForest, 0}, {6, &CM::SawsForest, 1},
    {7, &CM::BoostsForest, 1},  {8, &CM::MediumForest, 2}, {10, &CM::SawsForest, 2},
    {11, &CM::BoostsForest, 2}, {12, &CM::HardForest, 0},  {14, &CM::SawsForest, 0},
    {15, &CM::BoostsForest, 0}, {16, &CM::HardForest, 2},  {18, &CM::BoostsForest, 1},
};

// Steps 2 and 3 use the first two city chunks, steps 6 and 7 the next two, and from step 10 on the
// list continues from index 4.
constexpr CM::ScheduleCase kCitySchedule[] = {
    {0, &CM::SawsCity, 0}, {1, &CM::BoostsCity, 0}, {2, &CM::CityChunks, 0},
    {4, &CM::SawsCity, 1}, {5, &CM::BoostsCity, 1}, {6, &CM::CityChunks, 2},
    {8, &CM::SawsCity, 2}, {9, &CM::BoostsCity, 2}, {10, &CM::CityChunks, 4},
};

// These bounds are for Game::allChunks, the count over the whole run, not for the step within a
// world.
constexpr int kForestMerchantRange[2] = {0, 9};
constexpr int kCityMerchantRange[2] = {23, 30};
constexpr int kSkyMerchantRange[2] = {33, 35};

} // namespace

void ChunkManager::reflect(engine::TypeBuilder<ChunkManager>& t) {
    t.field("DataFromWorlds", &ChunkManager::DataFromWorlds)
        .field("Holder", &ChunkManager::Holder)
        .field("MerchantForest", &ChunkManager::MerchantForest)
        .field("BossForest", &ChunkManager::BossForest)
        .field("MerchantForestRemove", &ChunkManager::MerchantForestRemove)
        .field("MerchantCity", &ChunkManager::MerchantCity)
        .field("SemiBossCity", &ChunkManager::SemiBossCity)
        .field("BossCity", &ChunkManager::BossCity)
        .field("MerchantCityRemove", &ChunkManager::MerchantCityRemove)
        .field("MerchantSky", &ChunkManager::MerchantSky)
        .field("Spawn", &ChunkManager::Spawn)
        .method("ChunkSpawner", &ChunkManager::ChunkSpawner);
}

// The lists must be filled before AllShuffles, which reorders them in place.
void ChunkManager::onStart() {
    MerchantShuffle();
    CreateForestWorld();
    CreateCityWorld();
    CreateSkyWorld();
    AllShuffles();
}

void ChunkManager::MerchantShuffle() {
    engine::Random& random = engine().random();
    ForestMerchantTrigger = random.range(kForestMerchantRange[0], kForestMerchantRange[1]);
    CityMerchantTrigger = random.range(kCityMerchantRange[0], kCityMerchantRange[1]);
    SkyMerchantTrigger = random.range(kSkyMerchantRange[0], kSkyMerchantRange[1]);
}

// The first templates of an entry, as many as its list holds. A short or missing entry is
// reported and gives a shorter list; the schedule then places nothing where it runs out.
ChunkManager::Templates ChunkManager::copyList(std::size_t entry) const {
    const auto wanted = static_cast<std::size_t>(listSizes[entry]);
    Templates list;
    if (entry < DataFromWorlds.size())
        for (const engine::TemplateRef& chunk : DataFromWorlds[entry].DifficultyAndWorld) {
            if (list.size() == wanted) break;
            // Empty slots are skipped without counting: if three are wanted and the second of five
            // is empty, the first, third and fourth are taken.
            if (chunk) list.push_back(chunk);
        }
    if (list.size() < wanted)
        engine::log::error("ChunkManager: DataFromWorlds entry {0} gives {1} chunk templates, {2} are needed",
                           entry, list.size(), wanted);
    return list;
}

// The entry numbers are fixed by the data's order, in which entry 4 is the city list; that is why
// the forest's saws and boosts are 5 and 6.
void ChunkManager::CreateForestWorld() {
    NoviceForest = copyList(0);
    EasyForest = copyList(1);
    MediumForest = copyList(2);
    HardForest = copyList(3);
    SawsForest = copyList(5);
    BoostsForest = copyList(6);
}

void ChunkManager::CreateCityWorld() {
    CityChunks = copyList(4);
    SawsCity = copyList(7);
    BoostsCity = copyList(8);
}

void ChunkManager::CreateSkyWorld() {
    SkiesChunks = copyList(9);
}

// Also called whenever the sky list runs out. Shuffling swaps elements within each list, so
// ChunksToSpawn keeps pointing at a valid list.
void ChunkManager::AllShuffles() {
    ForestShuffle();
    CityShuffle();
    Shuffle(SkiesChunks);
}

void ChunkManager::ForestShuffle() {
    for (Templates* list :
         {&NoviceForest, &EasyForest, &MediumForest, &HardForest, &SawsForest, &BoostsForest})
        Shuffle(*list);
}

void ChunkManager::CityShuffle() {
    for (Templates* list : {&CityChunks, &SawsCity, &BoostsCity})
        Shuffle(*list);
}

void ChunkManager::SkyShuffle() {
    Shuffle(SkiesChunks);
}

// Forward Fisher-Yates; r may equal i.
void ChunkManager::Shuffle(Templates& World) {
    const int length = static_cast<int>(World.size());
    // With three templates, i = 0 draws from 0 to 2 and i = 1 from 1 to 2; the last slot takes
    // what is left. Lists of zero or one template never enter the loop.
    for (int i = 0; i < length - 1; ++i) {
        const int r = engine().random().range(i, length);
        tempGO = World[static_cast<std::size_t>(i)];
        World[static_cast<std::size_t>(i)] = World[static_cast<std::size_t>(r)];
        World[static_cast<std::size_t>(r)] = tempGO;
    }
}

// Housekeeping comes first because the chunk is placed at the spawn point it updates. Within a
// world the merchant is tested before the boss and the schedule. A merchant does not advance
// numberChunks, so if it appears at step 5, the next ordinary chunk is still step 5.
void ChunkManager::ChunkSpawner() {
    LogFromChunks();
    engine::log::info(std::to_string(Game::allChunks));
    switch (WhichWorld) {
    case 0:
        if (Game::allChunks == ForestMerchantTrigger) {
            engine::Preferences& prefs = engine().prefs();
            // The stored flag carries over between runs: the first forest merchant comes from
            // MerchantForest, later ones from MerchantForestRemove.
            if (prefs.getInt(experienceKey) == 0) {
                MerchantDeploy(MerchantForest);
                prefs.setInt(experienceKey, 1);
                prefs.save();
            } else {
                MerchantDeploy(MerchantForestRemove);
            }
        } else if (Game::allChunks == forestBossAt) {
            BossDeploy(BossForest);
            // Must follow BossDeploy, which raises numberChunks. Resetting first would leave it at
            // 1, and the city would start at step 1 without its step 0 chunk.
            Game::numberChunks = 0;
            WhichWorld = 1;
        } else {
            ForestChunkDeploy(Game::numberChunks);
        }
        break;
    case 1:
        if (Game::allChunks == CityMerchantTrigger) {
            MerchantDeploy(MerchantCityRemove);
        } else if (Game::allChunks == cityBossAt) {
            BossDeploy(SemiBossCity);
            Game::numberChunks = 0;
            WhichWorld = 2;
        } else {
            CityChunkDeploy(Game::numberChunks);
        }
        break;
    case 2:
        if (Game::allChunks == SkyMerchantTrigger) {
            // Set before MerchantDeploy raises allChunks, so the interval counts from this
            // merchant's own position; afterwards it would come out one chunk longer.
            SkyMerchantTrigger = Game::allChunks + skyMerchantEvery;
            MerchantDeploy(MerchantSky);
        } else {
            SkyChunkDeploy(Game::numberChunks);
        }
        break;
    default:
        break;
    }
}

// The spawn point has to exist before it can be moved. On the first call it is made at the zone's
// position and then lifted to the newest bound, if there is one.
void ChunkManager::LogFromChunks() {
    ensureSpawnPoint();
    removeOldestChunk();
    moveSpawnToNewestBound();
}

// Without an editor-set spawn point the chunks start at the "ChunkSpawner" object. That object
// often carries the spawner zone itself, and the spawn point is moved up to each new chunk's
// top, which would drag the zone along; so the point is a separate object made there.
void ChunkManager::ensureSpawnPoint() {
    if (Spawn) return;
    engine::GameObject* zone = world().find("ChunkSpawner");
    if (!zone) {
        engine::log::error("ChunkManager: no spawn point and no object named \"ChunkSpawner\"");
        return;
    }
    engine::GameObject& point = world().createObject("ChunkSpawnPoint");
    point.transform().setPosition(zone->transform().position());
    Spawn = engine::TransformRef(&point);
}

// Lookups list the oldest first and still return chunks destroyed earlier this frame; those
// are already on their way out and do not count.
void ChunkManager::removeOldestChunk() {
    world().findAllWithTag("Chunk", found);
    ChunksActive.clear();
    for (engine::GameObject* chunk : found)
        if (!chunk->isDestroyed()) ChunksActive.emplace_back(chunk);
    // Counted before the new chunk is placed, so reaching the limit already makes room for it. At
    // most one chunk goes per call, and the front is the oldest.
    if (static_cast<int>(ChunksActive.size()) >= maxChunksAlive) world().destroy(*ChunksActive.front().get());
}

void ChunkManager::moveSpawnToNewestBound() {
    world().findAllWithTag("ChunkBound", found);
    engine::GameObject* newest = nullptr;
    // The lookup lists the oldest first, so the last bound that is not destroyed is the newest.
    for (engine::GameObject* bound : found)
        if (!bound->isDestroyed()) newest = bound;
    // With no bound in the scene the spawn point stays where it is.
    if (!newest) return;
    LastChunk = engine::ObjectRef(newest);
    if (Spawn) Spawn->setPosition({0, newest->transform().position().y, 0});
}

// The result tells callers whether to advance the counters; a failed placement must not use up a
// schedule step.
bool ChunkManager::place(const engine::TemplateRef& chunk) {
    if (!Spawn) {
        engine::log::error("ChunkManager: no spawn point; nothing placed");
        return false;
    }
    return placeChunk(engine(), chunk, *Spawn.get(), Holder.get(), "ChunkManager") != nullptr;
}

void ChunkManager::MerchantDeploy(const engine::TemplateRef& Merchant) {
    if (place(Merchant)) ++Game::allChunks;
}

// Unlike a merchant, a boss also counts as a schedule step.
void ChunkManager::BossDeploy(const engine::TemplateRef& Boss) {
    if (!place(Boss)) return;
    ++Game::numberChunks;
    ++Game::allChunks;
}

void ChunkManager::ForestChunkDeploy(int ChunksSpawned) {
    deployForestOrCity(ChunksSpawned, kForestSchedule, std::size(kForestSchedule));
}

void ChunkManager::CityChunkDeploy(int ChunksSpawned) {
    deployForestOrCity(ChunksSpawned, kCitySchedule, std::size(kCitySchedule));
}

void ChunkManager::deployForestOrCity(int ChunksSpawned, const ScheduleCase* cases, std::size_t count) {
    // A step without a row keeps the current list and index. In the forest, step 4 selects
    // MediumForest at 0, step 5 has no row and takes index 1, and step 8 returns to that list at
    // index 2.
    for (std::size_t i = 0; i < count; ++i)
        if (cases[i].numberChunks == ChunksSpawned) {
            ChunksToSpawn = &(this->*cases[i].list);
            ChunkReset = cases[i].index;
            break;
        }
    placeFromSchedule();
}

void ChunkManager::SkyChunkDeploy(int ChunksSpawned) {
    if (ChunksSpawned == 0) {
        ChunksToSpawn = &SkiesChunks;
        ChunkReset = 0;
    }
    // When the list is used up it is reshuffled and started over, so the sky has no last step.
    // With five templates, steps 0 to 4 use each once and step 5 becomes step 0 again. An empty
    // list also comes through here and is then caught in placeFromSchedule.
    if (ChunksSpawned > static_cast<int>(SkiesChunks.size()) - 1) {
        Game::numberChunks = 0;
        AllShuffles();
        ChunkReset = 0;
    }
    placeFromSchedule();
}

// Past the end of a list (a schedule driven on by the development trigger, or a short list)
// nothing is placed: the level stops growing rather than reading past the list.
void ChunkManager::placeFromSchedule() {
    if (!ChunksToSpawn || ChunkReset < 0 || ChunkReset >= static_cast<int>(ChunksToSpawn->size())) {
        // Logged once per component, since every later call could end up here again.
        if (!reportedScheduleEnd)
            engine::log::error(
                "ChunkManager: the schedule of world {0} has no chunk at step {1}; nothing placed",
                WhichWorld, Game::numberChunks);
        reportedScheduleEnd = true;
        return;
    }
    // On failure the index and both counters stay as they are, so the next call tries the same
    // step again.
    if (!place((*ChunksToSpawn)[static_cast<std::size_t>(ChunkReset)])) return;
    ++ChunkReset;
    ++Game::numberChunks;
    ++Game::allChunks;
}

} // namespace game
