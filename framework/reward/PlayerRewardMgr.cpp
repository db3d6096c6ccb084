/*
 * Decides whether a named daily reward can be claimed from its saved entry, its configuration and
 * the local clock. The claim itself is recorded by SaveMgr. GetDailyReward makes no check here, so
 * CanGetDailyReward is to be asked first; it also clears the count left from another day.
 */
#include "framework/reward/PlayerRewardMgr.h"

#include "engine/log/Log.h"
#include "engine/time/IClock.h"
#include "framework/core/ConfigPlayerReward.h"
#include "framework/core/Services.h"
#include "framework/save/SaveMgr.h"

namespace PkTools {

namespace {

SavePlayerDailyReward* savedEntry(std::string_view rewardName) {
    SaveMgr* save = SaveMgr::Instance();
    return save ? save->GetSaveDailyReward(rewardName) : nullptr;
}

} // namespace

void PlayerRewardMgr::OnInit() {
    _configPlayerReward = ConfigPlayerReward::Instance();
}

PlayerRewardMgr::GetDailyRewardResult PlayerRewardMgr::CanGetDailyReward(std::string_view rewardName) {
    SavePlayerDailyReward* entry = savedEntry(rewardName);
    // Asked afresh: the asset may have been missing when this manager started.
    const ConfigPlayerReward* rewards = ConfigPlayerReward::Instance();
    const ConfigPlayerDailyReward* config = rewards ? rewards->GetConfigDailyReward(rewardName) : nullptr;
    const engine::IClock* clock = Services::Current().clock;
    if (!entry || !config || !clock) {
        engine::log::error("存档数据或者配置为null");
        return GetDailyRewardResult::Error;
    }
    const engine::DateTime now = clock->localNow();
    // With a refreshTime of 8, a call at 07:59:59 is too early and one at 08:00:00 goes on.
    const engine::DateTime release{now.year, now.month, now.day, config->refreshTime, 0, 0};
    if (now < release) {
        engine::log::info("还没到领取时间或者刷新时间");
        return GetDailyRewardResult::NotGetTime;
    }
    engine::log::info("上次领取日期记录：{0}，领取次数存档：{1}，配置最大领取次数：{2}", entry->getRewardDate,
                      entry->getRewardCount, config->maxCount);
    if (entry->getRewardDate.empty()) return GetDailyRewardResult::CanGet;
    const std::optional<engine::DateTime> last = clock->tryParse(entry->getRewardDate);
    if (!last) {
        // Written in another locale, or damaged: not a claim of today.
        engine::log::error(
            "Daily reward \"{0}\": stored date \"{1}\" does not parse, taken as not claimed today",
            rewardName, entry->getRewardDate);
    }
    // Comparing the short date texts leaves the time of day out: a claim at 23:50 is another day's
    // by 09:00 next morning. The test of last comes first because it must hold a value to be read.
    if (!last || clock->formatShortDate(*last) != clock->formatShortDate(now)) {
        engine::log::info("重置每日奖励领取");
        entry->getRewardCount = 0;
        return GetDailyRewardResult::CanGet;
    }
    // Only a last claim after the release hour can use up the day. With release at 8 and 2 of 2
    // claimed, a last claim at 09:00 gives GotAll, one at 07:00 CanGet.
    if (*last > release && entry->getRewardCount >= config->maxCount) {
        engine::log::info("今天已经领取，且到达最大领取次数");
        return GetDailyRewardResult::GotAll;
    }
    return GetDailyRewardResult::CanGet;
}

void PlayerRewardMgr::GetDailyReward(std::string_view rewardName) {
    if (SaveMgr* save = SaveMgr::Instance()) save->GetDailyReward(rewardName);
}

// The claim date stays as it is; only the count starts again.
void PlayerRewardMgr::RefreshDailyReward(std::string_view rewardName) {
    if (SavePlayerDailyReward* entry = savedEntry(rewardName))
        entry->getRewardCount = 0;
    else
        engine::log::error("Daily reward \"{0}\" has no saved entry; nothing to refresh", rewardName);
}

} // namespace PkTools
