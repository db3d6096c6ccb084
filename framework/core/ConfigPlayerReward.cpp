/*
 * Loads the list of daily rewards and finds one by name. One shared problem list collects what is
 * wrong with the array and its entries, and it is logged once at the end. A bad entry costs that
 * entry alone.
 */
#include "framework/core/ConfigPlayerReward.h"

#include "engine/log/Log.h"
#include "framework/core/JsonMembers.h"

#include <nlohmann/json.hpp>

namespace PkTools {

// The result points into dailyRewardsList, so it is valid only while this config lives and the
// list is unchanged.
const ConfigPlayerDailyReward* ConfigPlayerReward::GetConfigDailyReward(std::string_view rewardName) const {
    for (const ConfigPlayerDailyReward& r : dailyRewardsList)
        if (r.rewardName == rewardName) return &r;
    return nullptr;
}

std::unique_ptr<ConfigPlayerReward> ConfigPlayerReward::FromJson(const nlohmann::json& json,
                                                                 std::string_view path) {
    const std::string where = "config/" + std::string(path);
    JsonMembers m(json, where);
    if (!m.isObject()) {
        m.logProblems();
        return nullptr;
    }
    auto c = std::make_unique<ConfigPlayerReward>();
    std::vector<std::string> problems = m.problems();
    // An absent list is no problem and leaves the rewards empty.
    if (const nlohmann::json* list = m.member("dailyRewardsList")) {
        if (!list->is_array()) problems.push_back(where + ".dailyRewardsList: expected an array");
        // The array test is repeated in the condition because size() of a JSON object counts its
        // members, which cannot be indexed by number.
        for (std::size_t i = 0; list->is_array() && i < list->size(); ++i) {
            // The index is the position in the JSON, which can differ from the one in
            // dailyRewardsList: if entry 0 is skipped, entry 1 is stored at 0.
            const std::string at = where + ".dailyRewardsList[" + std::to_string(i) + "]";
            if (auto entry = ConfigPlayerDailyReward::FromJson((*list)[i], at, problems))
                c->dailyRewardsList.push_back(std::move(*entry));
        }
    }
    for (const std::string& problem : problems)
        engine::log::error("{0}", problem);
    return c;
}

const std::map<std::string, CustomLabelAttribute>& ConfigPlayerReward::Labels() {
    static const std::map<std::string, CustomLabelAttribute> labels;
    return labels;
}

const std::map<std::string, std::string>& ConfigPlayerReward::Headings() {
    static const std::map<std::string, std::string> headings{{"dailyRewardsList", "每日福利列表"}};
    return headings;
}

} // namespace PkTools
