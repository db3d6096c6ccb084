#pragma once
// The whole framework save: rewarded-video count, daily-reward claims and energy.
#include "framework/save/SavePlayerEnergy.h"
#include "framework/save/SavePlayerReward.h"

#include <cstdint>
#include <optional>

namespace PkTools {

class ConfigPlayerEnergy;
class ConfigPlayerReward;

class SaveGameData {
public:
    // Zero values throughout: what a stored text with no members reads as.
    SaveGameData() = default;
    // A new record from the configuration; a missing asset leaves its member empty.
    SaveGameData(const ConfigPlayerEnergy* energyConfig, const ConfigPlayerReward* rewardConfig);
    // A new record from the configuration assets of the session.
    static SaveGameData CreateNew();

    std::int32_t watchRewardADCount = 0;
    std::optional<SavePlayerReward> savePlayerReward = SavePlayerReward();
    std::optional<SavePlayerEnergy> savePlayerEnergy = SavePlayerEnergy();

    bool operator==(const SaveGameData&) const = default;
};

} // namespace PkTools
