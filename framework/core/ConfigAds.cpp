/*
 * Builds the ads settings from a JSON object and supplies the texts an editor shows beside them.
 * FromJson starts from the defaults in the class and overwrites a field when its member is present
 * and of the right type. Labels and Headings use the same member names as keys, so a renamed field
 * has to change in all three places.
 */
#include "framework/core/ConfigAds.h"

#include "framework/core/JsonMembers.h"

#include <nlohmann/json.hpp>

namespace PkTools {

std::unique_ptr<ConfigAds> ConfigAds::FromJson(const nlohmann::json& json, std::string_view path) {
    JsonMembers m(json, "config/" + std::string(path));
    // The reader's constructor has already noted the wrong type, so logProblems() has a line to
    // write, such as "config/ads: expected an object, found array" for the path "ads".
    if (!m.isObject()) {
        m.logProblems();
        return nullptr;
    }
    auto c = std::make_unique<ConfigAds>();
    m.read("openBannerAd", c->openBannerAd);
    m.read("bannerRefresh", c->bannerRefresh);
    m.read("refreshTime", c->refreshTime);
    m.read("openInsertAd", c->openInsertAd);
    m.read("openInsertAdCd", c->openInsertAdCd);
    m.read("coolTimeInsertAd", c->coolTimeInsertAd);
    m.read("rewardAd", c->rewardAd);
    m.read("onlyRewardAd", c->onlyRewardAd);
    m.read("openRewardAdCount", c->openRewardAdCount);
    // Problems do not reject the config: a refreshTime given as the text "45" is logged and stays
    // 30.
    m.logProblems();
    return c;
}

const std::map<std::string, CustomLabelAttribute>& ConfigAds::Labels() {
    static const std::map<std::string, CustomLabelAttribute> labels{
        {"openBannerAd", CustomLabelAttribute("启用横幅")},
        {"bannerRefresh", CustomLabelAttribute("横幅广告定时刷新")},
        {"refreshTime", CustomLabelAttribute("横幅广告刷新时间")},
        {"openInsertAd", CustomLabelAttribute("启用插屏")},
        {"openInsertAdCd", CustomLabelAttribute("启用观看视频后，插屏冷却")},
        {"coolTimeInsertAd", CustomLabelAttribute("插屏冷却时间")},
        {"rewardAd", CustomLabelAttribute("启用激励广告")},
        {"onlyRewardAd", CustomLabelAttribute("禁用其他广告，只有视频广告")},
        {"openRewardAdCount", CustomLabelAttribute("启用激励广告观看计数")},
    };
    return labels;
}

// A heading is keyed by the first field of its group; the fields after it have no entry of their
// own.
const std::map<std::string, std::string>& ConfigAds::Headings() {
    static const std::map<std::string, std::string> headings{
        {"openBannerAd", "横幅广告设置"},
        {"openInsertAd", "插屏广告设置"},
        {"rewardAd", "激励广告设置"},
    };
    return headings;
}

} // namespace PkTools
