#pragma once
// The ads back end over the publisher's SDK.
#include "framework/ads/IAds.h"

namespace PkTools {

class AdsPellam : public IAds {
public:
    bool IsAdsEnabled() override;
    void ShowBannerAd() override;
    void ShowInsertAd() override;
    void ShowRewardAd(std::function<void()> callback) override;
};

} // namespace PkTools
