#pragma once
// Switches and times of the ads manager.
#include "framework/core/CustomLabelAttribute.h"
#include "framework/core/SingletonConfigAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace PkTools {

class ConfigAds : public SingletonConfigAsset<ConfigAds> {
public:
    static constexpr const char* kClassName = "ConfigAds";

    bool openBannerAd = false;
    bool bannerRefresh = false;
    float refreshTime = 30;
    bool openInsertAd = false;
    bool openInsertAdCd = false;
    float coolTimeInsertAd = 40;
    bool rewardAd = true;
    bool onlyRewardAd = false;
    bool openRewardAdCount = true;

    // Fields left out keep the defaults above; null when `json` is no object.
    static std::unique_ptr<ConfigAds> FromJson(const nlohmann::json& json, std::string_view path);
    static const std::map<std::string, CustomLabelAttribute>& Labels();
    static const std::map<std::string, std::string>& Headings();
};

} // namespace PkTools
