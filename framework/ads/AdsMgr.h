#pragma once
// Decides when ads may be requested: a banner on a timer, interstitials held back for a
// cool-down after each completed rewarded video, and rewarded videos whose completion runs
// the caller's handler. Idle until the channel reports the SDK initialised.
#include "framework/core/SingletonComponent.h"

#include <functional>
#include <memory>

namespace PkTools {

class ConfigAds;
class IAds;

class AdsMgr : public SingletonComponent<AdsMgr> {
public:
    static constexpr const char* kClassName = "AdsMgr";

    AdsMgr();
    ~AdsMgr() override;

    void ShowBannerAd();
    void ShowInterstitialAd();
    // `completed` runs only if the video was allowed at this call and the SDK reports it watched.
    void ShowRewardAd(std::function<void()> completed);

    void onUpdate() override;

protected:
    void OnInit() override;

private:
    void UpdateBannerCd();
    void UpdateInsertCd();
    void RewardAdsCompleted(const std::function<void()>& callback);

    const ConfigAds* _configAds = nullptr;
    std::unique_ptr<IAds> _ads;
    bool _adsEnabled = false;
    float _adTimer横幅 = 0;
    float _adTimer插屏 = 0;
    bool _insertAdEnterCd = false;
};

} // namespace PkTools
