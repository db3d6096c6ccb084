/*
 * Turns one array entry into a daily reward. Nothing is logged here: problems go to the caller's
 * list, so ConfigPlayerReward can report those of all its entries together.
 */
#include "framework/core/ConfigPlayerDailyReward.h"

#include "framework/core/JsonMembers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace PkTools {

std::optional<ConfigPlayerDailyReward> ConfigPlayerDailyReward::FromJson(const nlohmann::json& json,
                                                                         const std::string& where,
                                                                         std::vector<std::string>& problems) {
    JsonMembers m(json, where);
    if (!m.isObject()) {
        m.appendProblemsTo(problems);
        return std::nullopt;
    }
    ConfigPlayerDailyReward r;
    m.read("rewardName", r.rewardName);
    m.read("refreshTime", r.refreshTime);
    m.read("maxCount", r.maxCount);
    // The hour is checked after the reader's own range check, so one value can yield two problems:
    // 3000000000 is first clamped to 2147483647 and then to 23. A plain 24 becomes 23, and -5
    // becomes 0.
    if (r.refreshTime < 0 || r.refreshTime > 23) {
        // The editor allowed 24; no day has that hour.
        const std::int32_t hour = std::clamp(r.refreshTime, 0, 23);
        // The text quotes the original hour, so it has to be built before the next statement
        // overwrites it.
        m.addProblem(where + ".refreshTime: hour " + std::to_string(r.refreshTime) + " is not 0 to 23, " +
                     std::to_string(hour) + " used instead");
        r.refreshTime = hour;
    }
    m.appendProblemsTo(problems);
    return r;
}

const std::map<std::string, CustomLabelAttribute>& ConfigPlayerDailyReward::Labels() {
    static const std::map<std::string, CustomLabelAttribute> labels{
        {"rewardName", CustomLabelAttribute("每日福利奖品名字")},
        {"refreshTime", CustomLabelAttribute("每日福利刷新时间")},
        {"maxCount", CustomLabelAttribute("每日福利领取最大次数")},
    };
    return labels;
}

} // namespace PkTools
