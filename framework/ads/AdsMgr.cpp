/*
 * Gates ad requests by configuration, SDK state and a cool-down, and forwards those allowed to the
 * back end. OnInit picks the configuration before creating the back end, so a non-null _ads
 * implies a usable _configAds, and the Show methods test _ads first. onUpdate drives both timers.
 * A completed rewarded video sets _insertAdEnterCd, which blocks interstitials until
 * UpdateInsertCd clears it.
 */
#include "framework/ads/AdsMgr.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/ads/IAds.h"
#include "framework/channel/ChannelSdkMgr.h"
#include "framework/core/ConfigAds.h"
#include "framework/core/Services.h"
#include "framework/core/SessionRef.h"
#include "framework/save/SaveMgr.h"

namespace PkTools {

namespace {

// Stands in for a missing ConfigAds: the switches of a fresh asset.
const ConfigAds& defaultConfig() {
    // Static, so the pointer stored in _configAds stays valid.
    static const ConfigAds config;
    return config;
}

} // namespace

AdsMgr::AdsMgr() = default;
// Defined here because destroying the unique_ptr needs the complete IAds type, which the header
// only declares.
AdsMgr::~AdsMgr() = default;

void AdsMgr::OnInit() {
    _configAds = ConfigAds::Instance();
    if (!_configAds) {
        engine::log::error("AdsMgr: no ConfigAds, the default switches are used");
        _configAds = &defaultConfig();
    }
    const auto& makeAds = Services::Current().makeAds;
    _ads = makeAds ? makeAds() : nullptr;
    if (!_ads) {
        engine::log::error("AdsMgr: no ads back end installed, no ads will be requested");
        return;
    }
    // Asked once for the life of the application.
    _adsEnabled = _ads->IsAdsEnabled();
}

void AdsMgr::onUpdate() {
    if (!_configAds) return; // never became the instance
    ChannelSdkMgr* channel = ChannelSdkMgr::Instance();
    // Until then neither timer advances, so an interstitial cool-down does not run down either.
    if (!channel || !channel->IsInitCompleted()) return;
    UpdateBannerCd();
    UpdateInsertCd();
}

void AdsMgr::ShowBannerAd() {
    if (!_ads || _configAds->onlyRewardAd || !_adsEnabled || !_configAds->openBannerAd) return;
    _ads->ShowBannerAd();
}

void AdsMgr::ShowInterstitialAd() {
    if (!_ads || _configAds->onlyRewardAd || !_adsEnabled || !_configAds->openInsertAd || _insertAdEnterCd)
        return;
    _ads->ShowInsertAd();
}

void AdsMgr::ShowRewardAd(std::function<void()> completed) {
    // onlyRewardAd is not tested, since it blocks only the other two kinds.
    if (!_ads || !_configAds->rewardAd || !_adsEnabled) return;
    // The report can come after this manager or its whole session is gone.
    _ads->ShowRewardAd([self = SessionRef<AdsMgr>(this), completed = std::move(completed)] {
        // If the manager is gone, the report is dropped and the caller's handler does not run.
        if (AdsMgr* mgr = self.get()) mgr->RewardAdsCompleted(completed);
    });
}

void AdsMgr::UpdateBannerCd() {
    if (_configAds->onlyRewardAd || !_configAds->openBannerAd || !_configAds->bannerRefresh) return;
    _adTimer横幅 += engine().time().deltaTime();
    // With refreshTime 30, the first automatic banner comes after 30 seconds, not at once. The
    // timer restarts even if ShowBannerAd then refuses.
    if (_adTimer横幅 >= _configAds->refreshTime) {
        _adTimer横幅 = 0;
        engine::log::info("横幅广告刷新");
        ShowBannerAd();
    }
}

void AdsMgr::UpdateInsertCd() {
    if (_configAds->onlyRewardAd || !_configAds->openInsertAd || !_insertAdEnterCd) return;
    _adTimer插屏 += engine().time().deltaTime();
    // Another video finished during the cool-down does not restart the timer: with 30 seconds, one
    // at second 20 still leaves 10.
    if (_adTimer插屏 >= _configAds->coolTimeInsertAd) {
        _adTimer插屏 = 0;
        _insertAdEnterCd = false;
    }
}

void AdsMgr::RewardAdsCompleted(const std::function<void()>& callback) {
    engine::log::info("video complete");
    if (_configAds->openRewardAdCount) {
        if (SaveMgr* save = SaveMgr::Instance()) save->AddRewardAdCount();
    }
    // Set before the callback, so an interstitial requested from inside it is already held back.
    if (_configAds->openInsertAdCd) _insertAdEnterCd = true;
    if (callback) callback();
    engine::log::info("video callback completed");
}

} // namespace PkTools
