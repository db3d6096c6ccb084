/*
 * Builds a catalog of chunk template ids straight from the JSON of two fixture templates, without
 * instantiating them. The loader's component gives the starters and development chunks, the
 * sequencer's gives the ten lists and the special chunks. A missing component or short list is
 * recorded in problems and reading goes on, so one pass reports as much as it can. Groups are
 * appended in display order, which differs from the entry order kept in lists.
 */
#include "game/level/ChunkCatalog.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "game/level/ChunkManager.h"
#include "game/level/obstacleLoader.h"

#include <array>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// DataFromWorlds entries by index, and the order they are shown in (by world, then kind).
constexpr std::array<const char*, 10> kListTitles = {
    "Forest novice", "Forest easy",   "Forest medium", "Forest hard", "City",
    "Forest saws",   "Forest boosts", "City saws",     "City boosts", "Sky"};
// Each value indexes both kListTitles and the lists read from the data, so every index from 0 to 9
// must appear once. Entry 4, the city list, comes after 5 and 6 to keep the forest lists together.
constexpr std::array<int, 10> kListOrder = {0, 1, 2, 3, 5, 6, 4, 7, 8, 9};

// One single-template field of the sequencer, the title of the group its id goes into, and whether
// the schedule places it.
struct Special {
    const char* field;
    const char* group;
    bool placed;
};
// Rows sharing a group title must agree on placed, because the flag is taken only from the row
// that creates the group.
constexpr std::array<Special, 8> kSpecials = {{
    {"MerchantForest", "Merchants", true},
    {"MerchantForestRemove", "Merchants", true},
    {"MerchantCityRemove", "Merchants", true},
    {"MerchantSky", "Merchants", true},
    {"BossForest", "Bosses", true},
    {"SemiBossCity", "Bosses", true},
    {"MerchantCity", "Unused", false},
    {"BossCity", "Unused", false},
}};

// Looks only at the first root object, not at its children. The result is null or a JSON object,
// so callers can use value() on it; it points into the template's own data and must not outlive
// it.
const nlohmann::json* componentOf(const engine::Template* t, const char* type) {
    if (!t || !t->roots().is_array() || t->roots().empty()) return nullptr;
    const nlohmann::json& root = t->roots()[0];
    if (!root.contains("components") || !root["components"].is_array()) return nullptr;
    for (const nlohmann::json& c : root["components"])
        if (c.is_object() && c.value("type", "") == type) return &c;
    return nullptr;
}

// Anything but an array gives an empty list, and entries that are not strings are dropped, so the
// size counts usable ids only.
std::vector<std::string> idsOf(const nlohmann::json& list) {
    std::vector<std::string> ids;
    if (list.is_array())
        for (const nlohmann::json& id : list)
            if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

// The reference points into the vector and is invalidated when a later group makes it grow, so use
// it at once.
ChunkGroup& groupNamed(std::vector<ChunkGroup>& groups, const std::string& title, bool placed) {
    for (ChunkGroup& g : groups)
        if (g.title == title) return g;
    return groups.emplace_back(ChunkGroup{title, {}, placed});
}

} // namespace

ChunkCatalog ChunkCatalog::read(engine::AssetDatabase& assets) {
    ChunkCatalog catalog;
    const std::string loaderFile = std::string(loaderFixture) + ".json";
    const std::string sequencerFile = std::string(sequencerFixture) + ".json";

    const nlohmann::json* loader = componentOf(assets.findTemplate(loaderFixture), "obstacleLoader");
    if (!loader)
        catalog.problems.push_back(loaderFile + ": : obstacleLoader: no such component (no starters)");
    else {
        // An absent "Chunks" key reads as an empty array and is then reported as 0 starters.
        ChunkGroup starters{"Starters", idsOf(loader->value("Chunks", nlohmann::json::array())), true};
        if (starters.ids.size() < static_cast<std::size_t>(obstacleLoader::starterChoices))
            catalog.problems.push_back(loaderFile + ": FirstChunkLoader: obstacleLoader: field \"Chunks\": " +
                                       std::to_string(starters.ids.size()) + " starters, 3 are needed");
        catalog.groups.push_back(std::move(starters));
    }

    const nlohmann::json* manager = componentOf(assets.findTemplate(sequencerFixture), "ChunkManager");
    if (!manager) {
        catalog.problems.push_back(sequencerFile + ": : ChunkManager: no such component");
    } else {
        const nlohmann::json data = manager->value("DataFromWorlds", nlohmann::json::array());
        for (std::size_t i = 0; i < kListTitles.size(); ++i) {
            const std::string field = "DataFromWorlds[" + std::to_string(i) + "]";
            // A missing or malformed entry leaves ids empty but is still pushed below, so lists
            // has ten elements and each position matches its entry number.
            std::vector<std::string> ids;
            if (data.is_array() && i < data.size() && data[i].is_object())
                ids = idsOf(data[i].value("DifficultyAndWorld", nlohmann::json::array()));
            const auto wanted = static_cast<std::size_t>(ChunkManager::listSizes[i]);
            if (ids.size() < wanted)
                catalog.problems.push_back(sequencerFile +
                                           ": ChickenAndChunkSpawner: ChunkManager: field \"" + field +
                                           "\": " + std::to_string(ids.size()) + " templates, " +
                                           std::to_string(wanted) + " are needed");
            catalog.lists.push_back(std::move(ids));
        }
        if (data.is_array() && data.size() > kListTitles.size())
            catalog.problems.push_back(sequencerFile +
                                       ": ChickenAndChunkSpawner: ChunkManager: field "
                                       "\"DataFromWorlds\": more than ten lists; the rest are never read");
        // Runs after the loop above because the display order reaches ahead: City, index 4, is
        // added after indices 5 and 6.
        for (int index : kListOrder)
            catalog.groups.push_back({kListTitles[static_cast<std::size_t>(index)],
                                      catalog.lists[static_cast<std::size_t>(index)], true});
        for (const Special& s : kSpecials) {
            const std::string id = manager->value(s.field, std::string());
            if (id.empty())
                catalog.problems.push_back(sequencerFile +
                                           ": ChickenAndChunkSpawner: ChunkManager: field \"" + s.field +
                                           "\": no chunk template");
            else
                groupNamed(catalog.groups, s.group, s.placed).ids.push_back(id);
        }
    }
    // Kept apart from the first loader block so that the development chunks come last; an empty
    // list adds no group.
    if (loader) {
        ChunkGroup dev{"Development", idsOf(loader->value("DevChunks", nlohmann::json::array())), false};
        if (!dev.ids.empty()) catalog.groups.push_back(std::move(dev));
    }
    return catalog;
}

} // namespace game
