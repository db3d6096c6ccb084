#pragma once
// An ads back end.
#include <functional>

namespace PkTools {

class IAds {
public:
    virtual ~IAds() = default;
    virtual bool IsAdsEnabled() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void ShowInsertAd() = 0;
    // `callback` runs on the main thread when the video was watched to the end.
    virtual void ShowRewardAd(std::function<void()> callback) = 0;
};

} // namespace PkTools
