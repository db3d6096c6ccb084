#pragma once
// The claims of one daily reward.
#include <cstdint>
#include <string>

namespace PkTools {

class ConfigPlayerDailyReward;

class SavePlayerDailyReward {
public:
    SavePlayerDailyReward() = default;
    explicit SavePlayerDailyReward(const ConfigPlayerDailyReward& configPlayer);

    std::string rewardName;
    std::string getRewardDate; // local date and time of the last claim, in the device locale's general form
    std::int32_t getRewardCount = 0;

    bool operator==(const SavePlayerDailyReward&) const = default;
};

} // namespace PkTools
