/*
 * Builds every listed chunk once in the engine's world and gathers problems as text instead of
 * stopping at the first one. The catalog supplies the groups and its own findings; each id is then
 * resolved, counted, instantiated and held against the contract. A bad id costs only its own
 * checks, because the loop goes on to the next.
 */
#include "game/level/LevelAssetCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/level/ChunkCatalog.h"
#include "game/level/ChunkContract.h"

#include <fmt/format.h>
#include <set>

namespace game {

namespace {

constexpr const char* kTemplatesPrefix = "templates/";

// Matches only at position 0: "templates/a" passes, "old/templates/a" does not.
bool isChunkId(const std::string& id) {
    return id.rfind(kTemplatesPrefix, 0) == 0;
}

} // namespace

std::string LevelCheckResult::summary() const {
    return fmt::format("{} chunks, {} unused, {} development chunk{}", placed, unused, development,
                       development == 1 ? "" : "s");
}

LevelCheckResult checkLevelAssets(engine::Engine& engine) {
    LevelCheckResult result;
    ChunkCatalog catalog = ChunkCatalog::read(engine.assets());
    result.problems = catalog.problems;
    std::set<std::string> checked;
    // One-shot sounds in a chunk move under the scene's sound holder when they are made.
    engine::GameObject& sounds = engine.world().createObject(std::string(names::SoundManager));
    for (const ChunkGroup& group : catalog.groups) {
        for (const std::string& id : group.ids) {
            // The set spans all groups, so an id repeated in another group is reported as well and
            // is counted only under the group that named it first.
            if (!checked.insert(id).second) {
                result.problems.push_back(
                    fmt::format("{}.json: ChickenAndChunkSpawner: ChunkManager: {} is listed twice",
                                ChunkCatalog::sequencerFixture, id));
                continue;
            }
            const engine::Template* t = isChunkId(id) ? engine.assets().findTemplate(id) : nullptr;
            if (!t) {
                result.problems.push_back(fmt::format("{}.json: : : missing (a {} chunk)", id, group.title));
                continue;
            }
            // Counted before the build, so a chunk that cannot be built still shows in the totals,
            // while a missing one does not.
            if (group.title == "Development")
                ++result.development;
            else if (group.placed)
                ++result.placed;
            else
                ++result.unused;
            engine::GameObject* root = engine.instantiate(*t, {0, 0, 0});
            if (!root) {
                result.problems.push_back(fmt::format("{}.json: : : cannot be built", id));
                continue;
            }
            for (std::string& p : checkChunkContract(*root, id + ".json"))
                result.problems.push_back(std::move(p));
            engine.world().destroy(*root);
        }
    }
    engine.world().destroy(sounds);
    return result;
}

} // namespace game
