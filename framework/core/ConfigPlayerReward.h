#pragma once
// The daily rewards, looked up by name.
#include "framework/core/ConfigPlayerDailyReward.h"
#include "framework/core/CustomLabelAttribute.h"
#include "framework/core/SingletonConfigAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace PkTools {

class ConfigPlayerReward : public SingletonConfigAsset<ConfigPlayerReward> {
public:
    static constexpr const char* kClassName = "ConfigPlayerReward";

    std::vector<ConfigPlayerDailyReward> dailyRewardsList;

    // The first entry of that exact name, or null.
    const ConfigPlayerDailyReward* GetConfigDailyReward(std::string_view rewardName) const;

    // Entries that are no objects are left out, with a line each.
    static std::unique_ptr<ConfigPlayerReward> FromJson(const nlohmann::json& json, std::string_view path);
    static const std::map<std::string, CustomLabelAttribute>& Labels();
    static const std::map<std::string, std::string>& Headings();
};

} // namespace PkTools
