/*
 * Forwards each ads request to the SDK singleton and logs most of them. It holds no state and
 * applies no switches, so callers must decide beforehand whether an ad is allowed.
 */
#include "framework/ads/AdsPellam.h"

#include "engine/log/Log.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/PellamSDK.h"

#include <memory>

namespace PkTools {

namespace {

void onAdsLoad() {
    engine::log::info("onAdsLoad");
}

} // namespace

bool AdsPellam::IsAdsEnabled() {
    const bool enabled = PellamSDK::GetInstance().IsAdsEnabled();
    engine::log::info("PellamSDK初始化完成，获取广告启用状态：{0}", enabled ? "True" : "False");
    return enabled;
}

void AdsPellam::ShowBannerAd() {
    engine::log::info("调用Pellam横幅广告");
    PellamSDK::GetInstance().BannerAd();
}

void AdsPellam::ShowInsertAd() {
    PellamSDK::GetInstance().InterstitialAd();
}

void AdsPellam::ShowRewardAd(std::function<void()> callback) {
    // The listener is shared, so it can outlive this call; loading is only logged.
    PellamSDK::GetInstance().RewardedVideoAd(std::make_shared<IAdsListener>(onAdsLoad, std::move(callback)));
}

} // namespace PkTools
