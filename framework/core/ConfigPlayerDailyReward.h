#pragma once
// One named daily reward of ConfigPlayerReward.
#include "framework/core/CustomLabelAttribute.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace PkTools {

class ConfigPlayerDailyReward {
public:
    std::string rewardName;
    std::int32_t refreshTime = 0; // local hour, 0 to 23
    std::int32_t maxCount = 1;

    std::string GetPlayerPrefKey() const { return "ConfigPlayerDailyReward_" + rewardName; }

    // Problems are added to `problems`; nothing when `json` is no object. An hour outside
    // 0 to 23 is clamped into it.
    static std::optional<ConfigPlayerDailyReward>
    FromJson(const nlohmann::json& json, const std::string& where, std::vector<std::string>& problems);
    static const std::map<std::string, CustomLabelAttribute>& Labels();
};

} // namespace PkTools
