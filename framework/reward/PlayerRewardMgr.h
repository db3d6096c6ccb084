#pragma once
// Named daily rewards: whether one may be claimed now, recording a claim, resetting the
// count. What a reward gives is the caller's business; this only keeps the books.
#include "framework/core/Singleton.h"

#include <cstdint>
#include <string_view>

namespace PkTools {

class ConfigPlayerReward;

class PlayerRewardMgr : public Singleton<PlayerRewardMgr> {
public:
    enum class GetDailyRewardResult : std::int32_t {
        NotGetTime = 0, // today's release hour has not come yet
        GotAll = 1,     // claimed the maximum number of times since today's release hour
        CanGet = 2,
        Error = 3, // no saved entry or no configuration for this name
    };

    void OnInit() override;
    // May reset the saved count when the last claim was on another day.
    GetDailyRewardResult CanGetDailyReward(std::string_view rewardName);
    void GetDailyReward(std::string_view rewardName);
    void RefreshDailyReward(std::string_view rewardName);

private:
    ConfigPlayerReward* _configPlayerReward = nullptr;
};

} // namespace PkTools
