/*
 * Runs PellamSDK against the Java test double and checks both directions of the bridge: the Java
 * call each request turns into, and the way the double's answers come back to C++ listeners. A
 * test scripts the double through control, makes its requests, waits with awaitCallbacks() and
 * then calls Drain(), which runs the listeners whose answers came on the SDK's threads. With
 * callBackInline set the double answers inside the request, so no wait is needed. A script setting
 * has to be made before the request it should affect.
 */
#include "JniTest.h"
#include "engine/log/LogCapture.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/ICSPhoneUiListener.h"
#include "framework/sdk/IInitListener.h"
#include "framework/sdk/PellamSDK.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

using PkTools::IAdsListener;
using PkTools::ICSPhoneUiListener;
using PkTools::IInitListener;
using PkTools::PellamSDK;
using PkTools::UserInfo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One request with the exact lines it must leave in the double's record. An empty list means that
// the request must not reach the double at all.
struct CallCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; each builds its own
    // arguments.
    void (*request)(PellamSDK&);
    std::vector<std::string> recorded;
};

// Listeners get null callbacks here because only the outgoing call is checked. The Chinese text
// and the emoji test the string conversion: the emoji is four bytes in UTF-8 but a surrogate pair
// in Java. The -7 shows that an integer keeps its sign.
const CallCase kCalls[] = {
    {"Init",
     [](PellamSDK& sdk) { sdk.Init(std::make_shared<IInitListener>(nullptr, nullptr)); },
     {"PellamSDK.init(FakeActivity, IInitListener)"}},
    {"IsAdsEnabled", [](PellamSDK& sdk) { sdk.IsAdsEnabled(); }, {"PellamSDK.isAdsEnabled()"}},
    {"BannerAd", [](PellamSDK& sdk) { sdk.BannerAd(); }, {"PellamAds.bannerAd()"}},
    {"InterstitialAd", [](PellamSDK& sdk) { sdk.InterstitialAd(); }, {"PellamAds.interstitialAd()"}},
    {"RewardedVideoAd",
     [](PellamSDK& sdk) { sdk.RewardedVideoAd(std::make_shared<IAdsListener>(nullptr, nullptr)); },
     {"PellamAds.rewardedVideoAd(IAdsListener)"}},
    {"ShouldUseSDKExit", [](PellamSDK& sdk) { sdk.ShouldUseSDKExit(); }, {"PellamSDK.isSupport(exit)"}},
    {"Exit", [](PellamSDK& sdk) { sdk.Exit(); }, {"PellamSDK.exit()"}},
    {"CSContactInformationAPI",
     [](PellamSDK& sdk) {
         sdk.CSContactInformationAPI(std::make_shared<ICSPhoneUiListener>(nullptr, nullptr));
     },
     {"PellamSDK.CSContactInformationAPI(ICSPhoneUiListener)"}},
    {"CSContactInformationDialog",
     [](PellamSDK& sdk) { sdk.CSContactInformationDialog("客服信息", "mail 😀 us"); },
     {"PellamDefaultCSPhone.CSContactInformationDialog(客服信息, mail 😀 us)"}},
    {"PrivacyPolicy", [](PellamSDK& sdk) { sdk.PrivacyPolicy(); }, {"PellamSDK.PrivacyPolicy()"}},
    {"UserAgreement", [](PellamSDK& sdk) { sdk.UserAgreement(); }, {"PellamSDK.UserAgreement()"}},
    {"Login", [](PellamSDK& sdk) { sdk.Login(); }, {"PellamSDK.login()"}},
    {"AgeAppropriateTips", [](PellamSDK& sdk) { sdk.AgeAppropriateTips(); }, {}},
    {"NonCoveredInterstitialAds",
     [](PellamSDK& sdk) { sdk.NonCoveredInterstitialAds(); },
     {"PellamAds.nonCoveredInterstitialAds()"}},
    {"TouchByMistakeInterstitialAds",
     [](PellamSDK& sdk) { sdk.TouchByMistakeInterstitialAds(); },
     {"PellamAds.touchByMistakeInterstitialAds()"}},
    {"DestroyAds", [](PellamSDK& sdk) { sdk.DestroyAds(-7); }, {"PellamAds.destroyAds(-7)"}},
};

class JniBridgeTest : public JniTest {};

TEST_F(JniBridgeTest, EachRequestIsOneCallWithTheSdksNamesAndArgumentOrder) {
    PellamSDK sdk(java);
    for (const CallCase& call : kCalls) {
        // Empties the record, so that the drain after the request holds this row's calls and
        // nothing left from the bridge's construction or the row before.
        control->drainCalls();
        call.request(sdk);
        // Compares the whole list, so an extra or repeated call fails as surely as a missing one.
        EXPECT_EQ(control->drainCalls(), call.recorded) << call.name;
    }
}

TEST_F(JniBridgeTest, BooleanAnswersComeFromTheSdk) {
    PellamSDK sdk(java);
    // Tries both values, since a bridge that returned a constant would pass with one of them.
    for (bool answer : {true, false}) {
        control->setFlag("adsEnabled", answer);
        control->setFlag("exitSupported", answer);
        EXPECT_EQ(sdk.IsAdsEnabled(), answer);
        EXPECT_EQ(sdk.ShouldUseSDKExit(), answer);
    }
}

TEST_F(JniBridgeTest, InitSuccessReachesTheGameOnTheMainThreadInADrain) {
    PellamSDK sdk(java);
    std::optional<UserInfo> received;
    std::thread::id ranOn;
    sdk.Init(std::make_shared<IInitListener>(
        [&](const UserInfo& user) {
            received = user;
            ranOn = std::this_thread::get_id();
        },
        nullptr));
    // Once the double's threads are done, the answer has been handed over and can only be waiting
    // in the queue. That makes the next check a firm one and not a race.
    control->awaitCallbacks();
    EXPECT_FALSE(received) << "ran on the SDK's thread";
    sdk.Drain();
    ASSERT_TRUE(received);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(received->userId, "u-1");
    EXPECT_EQ(received->userName, "Hen");
    EXPECT_EQ(received->userToken, "secret-token");
    // The game gets the token in userToken, but the text meant for the log must leave it out.
    EXPECT_EQ(received->logText().find("secret-token"), std::string::npos);
}

TEST_F(JniBridgeTest, InitFailureHandsTheSdksMessageOver) {
    control->setFlag("initSucceeds", false);
    control->setText("failureMessage", "网络错误 😀");
    PellamSDK sdk(java);
    std::optional<std::string> message;
    sdk.Init(std::make_shared<IInitListener>(nullptr, [&](const std::string& text) { message = text; }));
    control->awaitCallbacks();
    sdk.Drain();
    // The optional tells a callback that never ran from one that ran with the wrong text.
    EXPECT_EQ(message, "网络错误 😀");
}

TEST_F(JniBridgeTest, InitFailureWithoutMessageGivesEmptyText) {
    control->setFlag("initSucceeds", false);
    // The last argument stores Java null; without it the double would hold an empty string and the
    // null case would go untested.
    control->setText("failureMessage", "", true);
    PellamSDK sdk(java);
    std::optional<std::string> message;
    sdk.Init(std::make_shared<IInitListener>(nullptr, [&](const std::string& text) { message = text; }));
    control->awaitCallbacks();
    sdk.Drain();
    // Empty text is not the same as no value: the failure callback must still run when there is no
    // message.
    EXPECT_EQ(message, "");
}

TEST_F(JniBridgeTest, InitAnsweredOnTheMainThreadRunsAtOnceAndLogsNoToken) {
    control->setFlag("callBackInline", true);
    PellamSDK sdk(java);
    bool initialized = false;
    // Must exist before Init(), because the callback and its log lines come during that call.
    engine::log::LogCapture capture;
    sdk.Init(std::make_shared<IInitListener>([&](const UserInfo&) { initialized = true; }, nullptr));
    // There is no Drain() before this check: an init answer that arrives on the main thread is
    // delivered at once, unlike the rewarded video callbacks, which wait.
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(capture.contains(engine::log::Level::Info, "[PkSDK] onInitialized"));
    EXPECT_TRUE(capture.contains(engine::log::Level::Info, "userid=u-1 userName=Hen"));
    for (const auto& line : capture.lines())
        EXPECT_EQ(line.text.find("secret-token"), std::string::npos);
}

TEST_F(JniBridgeTest, UnreadableUserFieldBecomesEmpty) {
    // Makes one getter of the Java user object throw. Only that field is lost; the other two still
    // arrive and init still counts as a success.
    control->setText("throwOn", "getUserName");
    control->setFlag("callBackInline", true);
    PellamSDK sdk(java);
    std::optional<UserInfo> received;
    sdk.Init(std::make_shared<IInitListener>([&](const UserInfo& user) { received = user; }, nullptr));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->userId, "u-1");
    EXPECT_EQ(received->userName, "");
    EXPECT_EQ(received->userToken, "secret-token");
}

TEST_F(JniBridgeTest, RewardedVideoCallbacksRunInTheNextDrainNeverInsideTheSdkCall) {
    control->setFlag("callBackInline", true);
    PellamSDK sdk(java);
    std::vector<std::string> events;
    sdk.RewardedVideoAd(std::make_shared<IAdsListener>([&] { events.push_back("loaded"); },
                                                       [&] { events.push_back("complete"); }));
    // The double has already answered by now, yet nothing may have run: the game is not called
    // back from inside its own request. Both events then come in order from one Drain().
    EXPECT_THAT(events, IsEmpty());
    sdk.Drain();
    EXPECT_THAT(events, ElementsAre("loaded", "complete"));
}

TEST_F(JniBridgeTest, CallbackTheBridgeDoesNotKnowIsIgnored) {
    // Makes the double report a failure, for which IAdsListener has no callback. The report must
    // neither run "complete" nor stop "loaded" from arriving.
    control->setText("rewardFailure", "no fill");
    PellamSDK sdk(java);
    std::vector<std::string> events;
    sdk.RewardedVideoAd(std::make_shared<IAdsListener>([&] { events.push_back("loaded"); },
                                                       [&] { events.push_back("complete"); }));
    control->awaitCallbacks();
    sdk.Drain();
    EXPECT_THAT(events, ElementsAre("loaded"));
}

TEST_F(JniBridgeTest, CustomerServiceAnswersReachTheGame) {
    for (bool succeeds : {true, false}) {
        control->setFlag("csSucceeds", succeeds);
        control->setText("csText", "客服 QQ 😀 123");
        // A new bridge for each pass, so no answer queued in the first can show up in the second.
        PellamSDK sdk(java);
        std::optional<std::string> text;
        bool failed = false;
        sdk.CSContactInformationAPI(std::make_shared<ICSPhoneUiListener>(
            [&](const std::string& answer) { text = answer; }, [&] { failed = true; }));
        control->awaitCallbacks();
        sdk.Drain();
        // On failure text must stay unset, not become empty, so exactly one of the two callbacks
        // has run.
        EXPECT_EQ(text, succeeds ? std::optional<std::string>("客服 QQ 😀 123") : std::nullopt);
        EXPECT_EQ(failed, !succeeds);
    }
}

TEST_F(JniBridgeTest, SdkExceptionIsClearedAndTheBridgeCarriesOn) {
    PellamSDK sdk(java);
    control->setText("throwOn", "bannerAd");
    sdk.BannerAd();
    // A pending Java exception would make most further JNI calls illegal, so the bridge has to
    // clear it before it returns.
    EXPECT_FALSE(env->ExceptionCheck());
    control->setText("throwOn", "isAdsEnabled");
    // A query that throws answers false, although the same query gives true once the script no
    // longer throws.
    EXPECT_FALSE(sdk.IsAdsEnabled());
    EXPECT_FALSE(env->ExceptionCheck());
    control->setText("throwOn", "");
    EXPECT_TRUE(sdk.IsAdsEnabled());
    // The three are bannerAd, the isAdsEnabled that threw and the one that worked: the double
    // records a call even when it then throws.
    EXPECT_EQ(control->drainCalls().size(), 3U);
}

TEST_F(JniBridgeTest, MissingSdkClassesLeaveABridgeThatDoesNothing) {
    // No SDK classes exist under this package. Requests must then do nothing, queries answer false
    // and listeners stay uncalled, even after a Drain().
    PellamSDK sdk(makeInterop("com/nowhere/sdk"));
    bool called = false;
    sdk.Init(std::make_shared<IInitListener>([&](const UserInfo&) { called = true; }, nullptr));
    sdk.BannerAd();
    sdk.RewardedVideoAd(std::make_shared<IAdsListener>(nullptr, [&] { called = true; }));
    EXPECT_FALSE(sdk.IsAdsEnabled());
    EXPECT_FALSE(sdk.ShouldUseSDKExit());
    sdk.Drain();
    EXPECT_FALSE(called);
    EXPECT_THAT(control->drainCalls(), IsEmpty());
}

} // namespace
