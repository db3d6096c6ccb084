#pragma once
// An ads back end that records requests and keeps the reward handlers for the test to run.
#include "framework/ads/IAds.h"

#include <functional>
#include <vector>

namespace pktest {

struct FakeAdsRecord {
    bool enabled = true;
    int enabledQuestions = 0;
    int banners = 0;
    int interstitials = 0;
    std::vector<std::function<void()>> rewardHandlers;

    // As the SDK would report video `i` watched (through the bridge's queue, on the main thread).
    void complete(std::size_t i) { rewardHandlers.at(i)(); }
};

class FakeAds : public PkTools::IAds {
public:
    explicit FakeAds(FakeAdsRecord& record) : record_(record) {}

    bool IsAdsEnabled() override {
        ++record_.enabledQuestions;
        return record_.enabled;
    }
    void ShowBannerAd() override { ++record_.banners; }
    void ShowInsertAd() override { ++record_.interstitials; }
    void ShowRewardAd(std::function<void()> callback) override {
        record_.rewardHandlers.push_back(std::move(callback));
    }

private:
    FakeAdsRecord& record_;
};

} // namespace pktest
