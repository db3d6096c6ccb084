/*
 * Checks how AdsMgr turns configuration switches, timers and video completions into requests to an
 * advertising back end. Most tests use a fake back end that counts requests and keeps reward
 * handlers, so a test decides when a video completes. The last group puts the real back end in
 * place and fakes the bridge to the SDK below it instead. Configuration is written before the
 * manager is first fetched, and game time passes in steps of half a second.
 */
#include "framework/ads/AdsMgr.h"
#include "engine/log/LogCapture.h"
#include "framework/ads/AdsPellam.h"
#include "framework/ads/closeInstanceAds.h"
#include "framework/save/SaveMgr.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::log::Level;
using engine::log::LogCapture;
using namespace PkTools;

namespace {

constexpr const char* kAllOn =
    R"({"openBannerAd": true, "bannerRefresh": true, "openInsertAd": true, "openInsertAdCd": true})";

class AdsMgrTest : public pktest::FrameworkFixture {
protected:
    // Fetches the manager before the channel reports success, so that it exists when the report
    // arrives. Until then its banner timer stands still.
    AdsMgr& ready() {
        AdsMgr& mgr = *AdsMgr::Instance();
        channel->succeed();
        return mgr;
    }
    void runFor(float seconds, float step = 0.5f) {
        // The half step of slack keeps rounding in `t` from adding a frame: 0.5 s runs one frame,
        // 29.5 s runs 59.
        for (float t = 0; t + step / 2 < seconds; t += step)
            frame(step);
    }
    int watched = 0;
    std::function<void()> watch() {
        return [this] { ++watched; };
    }
};

TEST_F(AdsMgrTest, SwitchesDecideWhichRequestsReachTheBackEnd) {
    struct Case {
        const char* config;
        bool enabled;
        bool rewardRuns;
        int interstitials;
        int banners; // in 31 s
    };
    // Without any switch only reward videos run. onlyRewardAd overrules the banner and
    // interstitial switches, rewardAd stops only the videos, and an SDK that reports ads disabled
    // stops all three kinds.
    const Case cases[] = {
        {"{}", true, true, 0, 0},
        {kAllOn, true, true, 1, 1},
        {R"({"openBannerAd": true, "bannerRefresh": true, "openInsertAd": true, "onlyRewardAd": true})", true,
         true, 0, 0},
        {R"({"openBannerAd": true, "bannerRefresh": true, "openInsertAd": true, "rewardAd": false})", true,
         false, 1, 1},
        {R"({"openBannerAd": true, "bannerRefresh": false, "openInsertAd": true})", true, true, 1, 0},
        {kAllOn, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config) + (c.enabled ? "" : " (ads disabled by the SDK)"));
        // Each row needs a new manager and fresh counts in the fake; `watched` belongs to the test
        // and is reset by hand.
        restartEngine();
        watched = 0;
        writeConfig("ConfigAds", c.config);
        ads.enabled = c.enabled;
        AdsMgr& mgr = ready();
        // Asked for before the video on purpose: a completed video starts the cool-down in the
        // rows that switch it on, and the interstitial would then be held back.
        mgr.ShowInterstitialAd();
        mgr.ShowRewardAd(watch());
        // Completes whatever reached the back end, which is nothing in the rows where videos are
        // off.
        for (std::size_t i = 0; i < ads.rewardHandlers.size(); ++i)
            ads.complete(i);
        runFor(31);
        EXPECT_EQ(watched, c.rewardRuns ? 1 : 0);
        EXPECT_EQ(ads.rewardHandlers.size(), c.rewardRuns ? 1u : 0u);
        EXPECT_EQ(ads.interstitials, c.interstitials);
        EXPECT_EQ(ads.banners, c.banners);
        // The manager asks the SDK once whether ads are enabled, however many requests follow.
        EXPECT_EQ(ads.enabledQuestions, 1);
    }
}

TEST_F(AdsMgrTest, TheBannerTimerCountsGameTimeOnlyOnceTheSdkIsUp) {
    writeConfig("ConfigAds", R"({"openBannerAd": true, "bannerRefresh": true, "refreshTime": 30})");
    AdsMgr::Instance();
    runFor(60);
    EXPECT_EQ(ads.banners, 0) << "idle until the channel reports the SDK initialised";
    channel->succeed();
    // The 30 seconds start with the SDK's success, not with the engine: the earlier 60 seconds do
    // not count.
    runFor(29.5f);
    EXPECT_EQ(ads.banners, 0);
    runFor(0.5f);
    EXPECT_EQ(ads.banners, 1);
    engine->time().setTimeScale(0);
    runFor(60);
    EXPECT_EQ(ads.banners, 1) << "a paused game stops the timer";
    engine->time().setTimeScale(1);
    runFor(30);
    EXPECT_EQ(ads.banners, 2);
}

TEST_F(AdsMgrTest, ACompletedVideoHoldsInterstitialsBackForTheCoolDownFromTheFirstCompletion) {
    writeConfig("ConfigAds", R"({"openInsertAd": true, "openInsertAdCd": true, "coolTimeInsertAd": 40})");
    AdsMgr& mgr = ready();
    mgr.ShowRewardAd(watch());
    // Both videos are requested up front so that the second can complete while the cool-down of
    // the first is running.
    mgr.ShowRewardAd(watch());
    ads.complete(0);
    runFor(10);
    ads.complete(1);
    mgr.ShowInterstitialAd();
    // This reaches 39.5 s after the first completion, half a second short of the cool-down.
    // Counted from the second completion, the wait would last until 50 s.
    runFor(29.5f);
    mgr.ShowInterstitialAd();
    EXPECT_EQ(ads.interstitials, 0);
    runFor(0.5f);
    mgr.ShowInterstitialAd();
    EXPECT_EQ(ads.interstitials, 1) << "the second completion did not extend the cool-down";
    EXPECT_EQ(watched, 2);
}

TEST_F(AdsMgrTest, WithoutTheCoolDownSwitchInterstitialsAreNeverHeldBack) {
    writeConfig("ConfigAds", R"({"openInsertAd": true})");
    AdsMgr& mgr = ready();
    // A video may be shown without a handler; its completion must cope with null.
    mgr.ShowRewardAd(nullptr);
    ads.complete(0);
    mgr.ShowInterstitialAd();
    EXPECT_EQ(ads.interstitials, 1);
}

TEST_F(AdsMgrTest, TheRewardCountIsRaisedBeforeTheCallersHandlerRuns) {
    struct Case {
        const char* config;
        std::int32_t added;
    };
    for (const Case& c : {Case{"{}", 1}, Case{R"({"openRewardAdCount": false})", 0}}) {
        SCOPED_TRACE(c.config);
        restartEngine();
        writeConfig("ConfigAds", c.config);
        const std::int32_t before = SaveMgr::Instance()->GetRewardAdCount();
        // Starts at a value the count does not reach, so a handler that did not run fails the
        // comparison.
        std::int32_t seen = -1;
        ready().ShowRewardAd([&] { seen = SaveMgr::Instance()->GetRewardAdCount(); });
        // Started after the set-up, so the first captured line comes from the completion itself.
        const LogCapture capture;
        ads.complete(0);
        EXPECT_EQ(seen, before + c.added);
        std::vector<std::string> lines;
        for (const auto& line : capture.lines())
            lines.push_back(line.text);
        EXPECT_EQ(lines.front(), "video complete");
        EXPECT_EQ(lines.back(), "video callback completed");
    }
}

TEST_F(AdsMgrTest, AReportForAManagerThatIsGoneIsDropped) {
    ready().ShowRewardAd(watch());
    // A copy of the handler, kept as the SDK would keep it. It outlives the manager that made it,
    // so it has to notice that the manager is gone and do nothing.
    auto late = ads.rewardHandlers.at(0);
    restartEngine();
    late();
    EXPECT_EQ(watched, 0);
}

// The real back end, with the SDK behind the bridge faked.
class AdsPellamTest : public AdsMgrTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that the services it sets up use the real back end instead
        // of the fake `ads`.
        customise = [](Services& s) { s.makeAds = [] { return std::make_unique<AdsPellam>(); }; };
        AdsMgrTest::SetUp();
    }
};

TEST_F(AdsPellamTest, CompletionsRunInTheNextDrainInTheOrderReported) {
    // Capture starts before ready(), because the line checked next is written when the SDK reports
    // success.
    const LogCapture capture;
    AdsMgr& mgr = ready();
    EXPECT_TRUE(capture.contains(Level::Info, "PellamSDK初始化完成，获取广告启用状态：True"));
    std::vector<int> order;
    mgr.ShowRewardAd([&] { order.push_back(1); });
    // Each request leaves its own listener in the same field, so the first is saved before the
    // second request replaces it.
    auto first = java->adsListener;
    mgr.ShowRewardAd([&] { order.push_back(2); });
    auto second = java->adsListener;
    ASSERT_TRUE(first && second);
    first->onAdsLoaded();
    first->onAdsComplete();
    second->onAdsComplete();
    EXPECT_TRUE(order.empty()) << "never inside the SDK's own call";
    // Completions are only queued when reported; this frame runs them in order and, with counting
    // on by default, raises the saved count for each.
    frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(capture.contains(Level::Info, "onAdsLoad"));
    EXPECT_EQ(SaveMgr::Instance()->GetRewardAdCount(), 2);
}

TEST_F(AdsPellamTest, BannerAndInterstitialReachTheSdk) {
    writeConfig("ConfigAds", kAllOn);
    AdsMgr& mgr = ready();
    const LogCapture capture;
    mgr.ShowInterstitialAd();
    runFor(30);
    std::vector<std::string> methods;
    // Start-up calls may be in the list as well, so the test looks for the two methods instead of
    // comparing the whole list.
    for (const auto& call : java->calls)
        methods.push_back(call.method);
    EXPECT_NE(std::find(methods.begin(), methods.end(), "interstitialAd"), methods.end());
    EXPECT_NE(std::find(methods.begin(), methods.end(), "bannerAd"), methods.end());
    EXPECT_TRUE(capture.contains(Level::Info, "横幅广告刷新"));
    EXPECT_TRUE(capture.contains(Level::Info, "调用Pellam横幅广告"));
}

TEST_F(AdsPellamTest, CloseInstanceAdsAsksTheSdkDirectlyWhateverTheSwitches) {
    // With this switch AdsMgr would refuse an interstitial; the component goes past the manager,
    // and ready() is not called either.
    writeConfig("ConfigAds", R"({"onlyRewardAd": true})");
    auto& direct = world().createObject("Ad").addComponent<closeInstanceAds>();
    // Cleared after the component is added, so the single call counted below can only come from
    // InterstitialAd().
    java->calls.clear();
    direct.InterstitialAd();
    ASSERT_EQ(java->calls.size(), 1u);
    EXPECT_EQ(java->calls[0].target, "plugin.PellamAds");
    EXPECT_EQ(java->calls[0].method, "interstitialAd");
}

} // namespace
