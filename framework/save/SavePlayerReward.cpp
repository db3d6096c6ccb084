/*
 * Builds the claim entries from the configuration, finds them by name and records claims in them.
 * GetDailyReward changes the entry that GetSaveDailyReward finds, in memory only; a claim reaches
 * the store with the next save of the whole record.
 */
#include "framework/save/SavePlayerReward.h"

#include "engine/log/Log.h"
#include "engine/time/IClock.h"
#include "framework/core/ConfigPlayerReward.h"
#include "framework/core/Services.h"

#include <limits>

namespace PkTools {

SavePlayerReward::SavePlayerReward(const ConfigPlayerReward& configPlayer)
    : saveDailyRewardsList(ToSaveData(configPlayer)) {}

std::vector<SavePlayerDailyReward> SavePlayerReward::ToSaveData(const ConfigPlayerReward& configPlayer) {
    std::vector<SavePlayerDailyReward> list;
    list.reserve(configPlayer.dailyRewardsList.size());
    for (const ConfigPlayerDailyReward& entry : configPlayer.dailyRewardsList)
        list.emplace_back(entry);
    return list;
}

// The pointer leads into the vector, so adding or removing entries can invalidate it. If a name
// occurs twice, the later entry is never reached.
SavePlayerDailyReward* SavePlayerReward::GetSaveDailyReward(std::string_view rewardName) {
    for (SavePlayerDailyReward& entry : saveDailyRewardsList)
        if (entry.rewardName == rewardName) return &entry;
    return nullptr;
}

void SavePlayerReward::GetDailyReward(std::string_view rewardName) {
    SavePlayerDailyReward* entry = GetSaveDailyReward(rewardName);
    if (!entry) {
        engine::log::error("Daily reward \"{0}\" has no saved entry; the claim is not recorded", rewardName);
        return;
    }
    // A stored count at the top of the range stays there rather than wrapping.
    if (entry->getRewardCount < std::numeric_limits<std::int32_t>::max()) entry->getRewardCount += 1;
    engine::log::info("奖励领取次数存档+1");
    // The count has already been raised, so a missing clock costs only the new date and not the
    // claim.
    const engine::IClock* clock = Services::Current().clock;
    if (!clock) {
        engine::log::error("Daily reward \"{0}\": no clock installed, the claim keeps its old date",
                           rewardName);
        return;
    }
    entry->getRewardDate = clock->formatLocal(clock->localNow());
}

} // namespace PkTools
