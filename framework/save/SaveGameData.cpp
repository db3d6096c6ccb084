/*
 * Builds a new save record from the configuration assets, where an empty member means that its
 * asset was missing.
 */
#include "framework/save/SaveGameData.h"

#include "framework/core/ConfigPlayerEnergy.h"
#include "framework/core/ConfigPlayerReward.h"

namespace PkTools {

SaveGameData::SaveGameData(const ConfigPlayerEnergy* energyConfig, const ConfigPlayerReward* rewardConfig) {
    // The default initializers have already filled both members, so they are emptied before the
    // configuration is looked at.
    savePlayerReward.reset();
    savePlayerEnergy.reset();
    if (rewardConfig) savePlayerReward.emplace(*rewardConfig);
    if (energyConfig) savePlayerEnergy.emplace(*energyConfig);
}

SaveGameData SaveGameData::CreateNew() {
    return SaveGameData(ConfigPlayerEnergy::Instance(), ConfigPlayerReward::Instance());
}

} // namespace PkTools
