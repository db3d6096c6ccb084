/*
 * Starts a saved entry from its configured reward: only the name is copied, so the count is 0 and
 * the date empty.
 */
#include "framework/save/SavePlayerDailyReward.h"

#include "framework/core/ConfigPlayerDailyReward.h"

namespace PkTools {

SavePlayerDailyReward::SavePlayerDailyReward(const ConfigPlayerDailyReward& configPlayer)
    : rewardName(configPlayer.rewardName) {}

} // namespace PkTools
