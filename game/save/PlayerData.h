#pragma once
// The save file's record: lasting progress, twelve fields in file order.
#include <cstdint>

namespace game {

struct PlayerData {
    std::int32_t highscore = 0;
    std::int32_t mostEggs = 0;
    std::int32_t gold = 0;
    std::int32_t eggs = 0;
    std::int32_t tutorialCounter = 0;
    bool CanAD = false;
    bool canF = false;
    float rootSensibility = 0.0f;
    bool skinCap = false;
    bool skinYellow = false;
    bool skinBald = false;
    bool skinCrow = false;

    bool operator==(const PlayerData&) const = default;
};

} // namespace game
