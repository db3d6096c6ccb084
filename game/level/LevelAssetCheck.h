#pragma once
// The level's part of check-assets: the fixtures' chunk lists and every chunk they name,
// built and held against the chunk contract.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

struct LevelCheckResult {
    std::vector<std::string> problems;
    int placed = 0;              // chunks the level places (starters, lists, merchants, bosses)
    int unused = 0;              // kept in the data, never placed
    int development = 0;         // placed only in development runs
    std::string summary() const; // "50 chunks, 2 unused, 1 development chunk"
};

// `engine` has the game's component classes registered; the chunks are built in its world
// and destroyed at its next frame end.
LevelCheckResult checkLevelAssets(engine::Engine& engine);

} // namespace game
