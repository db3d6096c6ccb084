#pragma once
// Every chunk template the level can place, as the game scene's fixtures list them: the
// starters of the first-chunk loader, the ten DataFromWorlds lists and the special chunks of
// the sequencer, and the development chunks. Read from the fixture templates' data, for the
// asset check and the level sheet.
#include <string>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace game {

struct ChunkGroup {
    std::string title;            // "Forest hard", "Merchants", ...
    std::vector<std::string> ids; // template ids in the order listed
    bool placed = true;           // false: kept in the data, never placed by the schedule
};

struct ChunkCatalog {
    static constexpr const char* sequencerFixture = "templates/fixtures/ChickenAndChunkSpawner";
    static constexpr const char* loaderFixture = "templates/fixtures/FirstChunkLoader";

    std::vector<ChunkGroup> groups; // by world, then kind
    // The DataFromWorlds entries in entry order, with their template ids.
    std::vector<std::vector<std::string>> lists;
    std::vector<std::string> problems; // "file: where: field: message"

    static ChunkCatalog read(engine::AssetDatabase& assets);
};

} // namespace game
