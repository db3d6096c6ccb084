/*
 * Checks the bridge between the game and the Java SDK against a fake back end that logs calls. The
 * constructor fetches the SDK's singletons, each request becomes at most one call on one of them,
 * and a boolean answer falls back to false. Ads and customer service callbacks wait for Drain
 * whichever thread reports them; an init callback waits when it comes from another thread. The
 * last tests cover the shared instance and the default desktop back end.
 */
#include "framework/sdk/PellamSDK.h"
#include "FakeJavaInterop.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/ICSPhoneUiListener.h"
#include "framework/sdk/IInitListener.h"
#include "framework/sdk/desktop/DesktopJavaInterop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

using PkTools::DesktopJavaInterop;
using PkTools::IAdsListener;
using PkTools::ICSPhoneUiListener;
using PkTools::IInitListener;
using PkTools::JavaValue;
using PkTools::PellamSDK;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The type goes in front of text and numbers, so "int 3" and "text 3" stay apart in a failed
// comparison. Objects show their fake name; a null object and Java null both read "null".
std::string describe(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "text " + *text;
    if (const auto* number = std::get_if<std::int32_t>(&value)) return "int " + std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* object = std::get_if<PkTools::JavaObject>(&value))
        return FakeJavaInterop::nameOf(*object);
    return "null";
}

// Turns each recorded call into one line, such as "plugin.PellamAds.destroyAds(int 3)", so that a
// test compares target, method, argument types and order at once.
std::vector<std::string> callsOf(const FakeJavaInterop& java) {
    std::vector<std::string> lines;
    for (const auto& call : java.calls) {
        std::string line = call.target + "." + call.method + "(";
        for (std::size_t i = 0; i < call.args.size(); ++i)
            line += (i ? ", " : "") + describe(call.args[i]);
        lines.push_back(line + ")");
    }
    return lines;
}

// For tests that look only at the request. It cannot be replaced by nullptr, since the bridge
// ignores requests without a listener.
auto noAds() {
    return std::make_shared<IAdsListener>(nullptr, nullptr);
}

class PellamSDKTest : public testing::Test {
protected:
    // Declared before sdk, which is built from it, and kept so that tests can inspect calls and
    // play the SDK's part.
    std::shared_ptr<FakeJavaInterop> java = std::make_shared<FakeJavaInterop>();
    PellamSDK sdk{java};
};

TEST_F(PellamSDKTest, FetchesTheFourSdkSingletonsInOrder) {
    // The test makes no request itself: the bridge asked for these while the fixture was being
    // built.
    EXPECT_THAT(java->singletonRequests,
                ElementsAre("PellamSDK", "plugin.PellamAds", "plugin.PellamNotification",
                            "impl.PellamDefaultCSPhone"));
}

// The request is a plain function pointer, so the lambdas in the table cannot capture and get the
// bridge as an argument. An empty calls list means that Java must not be reached.
struct RequestCase {
    const char* name;
    void (*request)(PellamSDK&);
    std::vector<std::string> calls;
};

// Method names are spelled as Java expects them, and their case differs: login() but
// PrivacyPolicy(). A changed letter here would mean a call the SDK does not know.
const RequestCase kRequests[] = {
    {"Init",
     [](PellamSDK& s) { s.Init(std::make_shared<IInitListener>(nullptr, nullptr)); },
     {"PellamSDK.init(activity, IInitListener)"}},
    {"IsAdsEnabled", [](PellamSDK& s) { s.IsAdsEnabled(); }, {"PellamSDK.isAdsEnabled()"}},
    {"BannerAd", [](PellamSDK& s) { s.BannerAd(); }, {"plugin.PellamAds.bannerAd()"}},
    {"InterstitialAd", [](PellamSDK& s) { s.InterstitialAd(); }, {"plugin.PellamAds.interstitialAd()"}},
    {"RewardedVideoAd",
     [](PellamSDK& s) { s.RewardedVideoAd(noAds()); },
     {"plugin.PellamAds.rewardedVideoAd(IAdsListener)"}},
    {"ShouldUseSDKExit", [](PellamSDK& s) { s.ShouldUseSDKExit(); }, {"PellamSDK.isSupport(text exit)"}},
    {"Exit", [](PellamSDK& s) { s.Exit(); }, {"PellamSDK.exit()"}},
    {"CSContactInformationAPI",
     [](PellamSDK& s) { s.CSContactInformationAPI(std::make_shared<ICSPhoneUiListener>(nullptr, nullptr)); },
     {"PellamSDK.CSContactInformationAPI(ICSPhoneUiListener)"}},
    {"CSContactInformationDialog",
     [](PellamSDK& s) { s.CSContactInformationDialog("客服信息", "qq 1"); },
     {"impl.PellamDefaultCSPhone.CSContactInformationDialog(text 客服信息, text qq 1)"}},
    {"PrivacyPolicy", [](PellamSDK& s) { s.PrivacyPolicy(); }, {"PellamSDK.PrivacyPolicy()"}},
    {"UserAgreement", [](PellamSDK& s) { s.UserAgreement(); }, {"PellamSDK.UserAgreement()"}},
    {"Login", [](PellamSDK& s) { s.Login(); }, {"PellamSDK.login()"}},
    {"AgeAppropriateTips", [](PellamSDK& s) { s.AgeAppropriateTips(); }, {}},
    {"NonCoveredInterstitialAds",
     [](PellamSDK& s) { s.NonCoveredInterstitialAds(); },
     {"plugin.PellamAds.nonCoveredInterstitialAds()"}},
    {"TouchByMistakeInterstitialAds",
     [](PellamSDK& s) { s.TouchByMistakeInterstitialAds(); },
     {"plugin.PellamAds.touchByMistakeInterstitialAds()"}},
    {"DestroyAds", [](PellamSDK& s) { s.DestroyAds(3); }, {"plugin.PellamAds.destroyAds(int 3)"}},
};

TEST_F(PellamSDKTest, EachRequestIsOneJavaCall) {
    for (const RequestCase& request : kRequests) {
        // The fake's log only grows, so without this each case would also see the calls of those
        // before it.
        java->calls.clear();
        request.request(sdk);
        EXPECT_EQ(callsOf(*java), request.calls) << request.name;
    }
}

TEST_F(PellamSDKTest, BooleanAnswersAreTheSdksOrFalse) {
    struct Case {
        const char* name;
        // nullopt makes the call itself fail, while an empty JavaValue is a call that succeeds and
        // returns Java null.
        std::optional<JavaValue> answer;
        bool expected;
    };
    const Case cases[] = {
        {"yes", JavaValue(true), true},
        {"no", JavaValue(false), false},
        {"not a boolean", JavaValue(std::string("true")), false},
        {"Java null", JavaValue(), false},
        {"call failed", std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Both tables are emptied because a leftover failure from one case would override the next
        // one's answer.
        java->answers.clear();
        java->failing.clear();
        // isSupport is the method behind ShouldUseSDKExit, so both questions get the same answer.
        for (const char* method : {"isAdsEnabled", "isSupport"}) {
            if (c.answer)
                java->answers[method] = *c.answer;
            else
                java->failing.insert(method);
        }
        EXPECT_EQ(sdk.IsAdsEnabled(), c.expected) << c.name;
        EXPECT_EQ(sdk.ShouldUseSDKExit(), c.expected) << c.name;
    }
}

TEST_F(PellamSDKTest, InitHandsTheGamesOwnListenerToTheSdk) {
    auto listener = std::make_shared<IInitListener>(nullptr, nullptr);
    sdk.Init(listener);
    // Compares pointers: the SDK has to get this very object, not a wrapper around it.
    EXPECT_EQ(java->initListener, listener);
}

TEST_F(PellamSDKTest, InitCallbackFromTheSdksThreadRunsInTheDrain) {
    bool initialized = false;
    sdk.Init(std::make_shared<IInitListener>([&](const PkTools::UserInfo&) { initialized = true; }, nullptr));
    std::thread sdkThread([&] { java->initListener->onInitialized(*java, FakeJavaInterop::object("user")); });
    // Once the thread is joined the callback has certainly been reported, so a false flag means it
    // is queued and not merely late.
    sdkThread.join();
    EXPECT_FALSE(initialized);
    sdk.Drain();
    EXPECT_TRUE(initialized);
}

TEST_F(PellamSDKTest, RewardedVideoCallbacksRunOnTheMainThreadInTheNextDrain) {
    std::vector<std::string> events;
    std::thread::id ranOn;
    sdk.RewardedVideoAd(std::make_shared<IAdsListener>([&] { events.push_back("loaded"); },
                                                       [&] {
                                                           events.push_back("complete");
                                                           ranOn = std::this_thread::get_id();
                                                       }));
    // The thread gets its own copy of the pointer the SDK was given, which stands between the SDK
    // and the game's listener.
    std::thread sdkThread([wrapper = java->adsListener] {
        wrapper->onAdsLoaded();
        wrapper->onAdsComplete();
    });
    sdkThread.join();
    EXPECT_THAT(events, IsEmpty());
    sdk.Drain();
    EXPECT_THAT(events, ElementsAre("loaded", "complete"));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(PellamSDKTest, CompletionReportedInsideTheSdkCallWaitsForTheDrain) {
    java->duringCall = [this](const FakeJavaInterop::Call& call) {
        // adsListener is already set at this point, because the listener has to be turned into a
        // Java object before it can be an argument of the call.
        if (call.method == "rewardedVideoAd") java->adsListener->onAdsComplete();
    };
    int completed = 0;
    sdk.RewardedVideoAd(std::make_shared<IAdsListener>(nullptr, [&] { ++completed; }));
    // The report came on the main thread and still waits, unlike an init callback. The game's
    // handler therefore never runs in the middle of its own request.
    EXPECT_EQ(completed, 0);
    sdk.Drain();
    EXPECT_EQ(completed, 1);
}

TEST_F(PellamSDKTest, TwoCompletionsInOneFrameRunInTheOrderReported) {
    std::vector<std::string> completed;
    sdk.RewardedVideoAd(std::make_shared<IAdsListener>(nullptr, [&] { completed.push_back("first"); }));
    // The fake keeps only the latest listener, so this one must be saved before the next request
    // replaces it.
    auto first = java->adsListener;
    sdk.RewardedVideoAd(std::make_shared<IAdsListener>(nullptr, [&] { completed.push_back("second"); }));
    auto second = java->adsListener;
    // Reported in the reverse of the request order, which shows that the queue follows the
    // reports: "second", then "first".
    second->onAdsComplete();
    first->onAdsComplete();
    sdk.Drain();
    EXPECT_THAT(completed, ElementsAre("second", "first"));
}

TEST_F(PellamSDKTest, CustomerServiceCallbacksRunInTheDrain) {
    std::optional<std::string> text;
    int failures = 0;
    sdk.CSContactInformationAPI(std::make_shared<ICSPhoneUiListener>(
        [&](const std::string& answer) { text = answer; }, [&] { ++failures; }));
    // Called on the test's own thread, yet the handlers must still wait for the Drain.
    java->csPhoneUiListener->onSucceed("客服 QQ 1");
    java->csPhoneUiListener->onFailed();
    EXPECT_FALSE(text);
    sdk.Drain();
    EXPECT_EQ(text, "客服 QQ 1");
    EXPECT_EQ(failures, 1);
}

TEST_F(PellamSDKTest, MissingSingletonSkipsItsCallsOnly) {
    // A bridge of its own is needed, as singletons are fetched in the constructor and the missing
    // class must be set before that.
    auto partial = std::make_shared<FakeJavaInterop>();
    partial->missingClasses = {"plugin.PellamAds"};
    partial->answers["isAdsEnabled"] = true;
    PellamSDK bridge(partial);
    bridge.BannerAd();
    bridge.RewardedVideoAd(noAds());
    bridge.DestroyAds(1);
    EXPECT_TRUE(bridge.IsAdsEnabled());
    // The three ads requests leave no trace, while the call on the singleton that exists still
    // goes through.
    EXPECT_THAT(callsOf(*partial), ElementsAre("PellamSDK.isAdsEnabled()"));
}

TEST_F(PellamSDKTest, RequestsWithoutAListenerAreIgnored) {
    sdk.Init(nullptr);
    sdk.RewardedVideoAd(nullptr);
    sdk.CSContactInformationAPI(nullptr);
    // None of the three reaches Java, so the SDK is never handed a null listener.
    EXPECT_THAT(callsOf(*java), IsEmpty());
}

TEST_F(PellamSDKTest, PushedActionRunsInTheDrain) {
    int ran = 0;
    // The other thread only queues the action; ran changes in Drain, on the test's thread, and
    // needs no lock.
    std::thread other([&] { sdk.Push([&] { ++ran; }); });
    other.join();
    EXPECT_EQ(ran, 0);
    sdk.Drain();
    EXPECT_EQ(ran, 1);
}

TEST(PellamSDKInstanceTest, GetInstanceIsOneBridgeUntilReplaced) {
    PellamSDK& first = PellamSDK::GetInstance();
    EXPECT_EQ(&PellamSDK::GetInstance(), &first);
    EXPECT_TRUE(first.IsAdsEnabled()) << "the desktop SDK is the default";

    auto java = std::make_shared<FakeJavaInterop>();
    PellamSDK::UseJavaInterop(java);
    // Asks for the instance again instead of using first, which stands for the bridge from before
    // the replacement.
    PellamSDK::GetInstance().BannerAd();
    EXPECT_THAT(callsOf(*java), ElementsAre("plugin.PellamAds.bannerAd()"));

    // The instance is shared by the whole process, so the fake is taken out again for tests that
    // run later.
    PellamSDK::UseJavaInterop(DesktopJavaInterop::createDefault());
    EXPECT_TRUE(PellamSDK::GetInstance().IsAdsEnabled());
}

TEST(PellamSDKInstanceTest, NoBackEndFallsBackToTheDesktopSdk) {
    // Without a back end the bridge uses the desktop SDK, which reports ads as enabled; a bridge
    // with no SDK at all would answer false.
    PellamSDK bridge(nullptr);
    EXPECT_TRUE(bridge.IsAdsEnabled());
}

} // namespace
