#pragma once
// The daily-reward claims inside the framework save, one entry per configured reward.
#include "framework/save/SavePlayerDailyReward.h"

#include <string_view>
#include <vector>

namespace PkTools {

class ConfigPlayerReward;

class SavePlayerReward {
public:
    SavePlayerReward() = default;
    explicit SavePlayerReward(const ConfigPlayerReward& configPlayer);

    std::vector<SavePlayerDailyReward> saveDailyRewardsList;

    // The first entry of that exact name, or null.
    SavePlayerDailyReward* GetSaveDailyReward(std::string_view rewardName);
    // Counts a claim and stamps it with the local time; a name without an entry is logged only.
    void GetDailyReward(std::string_view rewardName);

    bool operator==(const SavePlayerReward&) const = default;

private:
    static std::vector<SavePlayerDailyReward> ToSaveData(const ConfigPlayerReward& configPlayer);
};

} // namespace PkTools
