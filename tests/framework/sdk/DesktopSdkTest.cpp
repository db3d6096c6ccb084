/*
 * Runs the desktop SDK end to end: PellamSDK calls a DesktopJavaInterop, which wraps a DesktopSdk
 * whose panels go to a fake presenter. Requests start on the test's thread, and handlers passed
 * through the bridge run inside Drain, so tests that expect an answer loop over Drain before they
 * check it. Others call the interop by class and method name, where no bridge stands between the
 * SDK and the listener. The lifetime tests build their own objects, because they check what
 * happens when the SDK is destroyed or when no window exists.
 */
#include "framework/sdk/desktop/DesktopSdk.h"
#include "FakeDesktopSdkPresenter.h"
#include "FakeJavaInterop.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/ICSPhoneUiListener.h"
#include "framework/sdk/IInitListener.h"
#include "framework/sdk/PellamSDK.h"
#include "framework/sdk/desktop/DesktopJavaInterop.h"
#include "framework/sdk/desktop/LogDesktopSdkPresenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using PkTools::DesktopJavaInterop;
using PkTools::DesktopSdk;
using PkTools::IAdsListener;
using PkTools::ICSPhoneUiListener;
using PkTools::IInitListener;
using PkTools::JavaObject;
using PkTools::JavaValue;
using PkTools::PellamSDK;
using PkTools::UserInfo;
using testing::ElementsAre;

namespace {

class DesktopSdkTest : public testing::Test {
protected:
    // Passed to the fixture's DesktopSdk; the init test checks that no answer comes sooner.
    static constexpr std::chrono::milliseconds kInitDelay{30};

    // Drains as the frame loop would, until `done` or a generous time-out.
    bool drainUntil(const std::function<bool()>& done) {
        // The deadline only bounds a failing run, since the loop ends as soon as done() holds. The
        // condition is tested before the first Drain, so one that is already true returns without
        // draining.
        auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            sdk.Drain();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Member order matters: java is built from presenter and sdk from java. Destruction runs the
    // other way, so the bridge goes first.
    std::shared_ptr<FakeDesktopSdkPresenter> presenter = std::make_shared<FakeDesktopSdkPresenter>();
    // The 7 is the rewarded panel's length in seconds, which the presenter gets back in
    // rewardedSeconds.
    std::shared_ptr<DesktopJavaInterop> java =
        std::make_shared<DesktopJavaInterop>(std::make_shared<DesktopSdk>(presenter, kInitDelay, 7));
    PellamSDK sdk{java};
};

TEST_F(DesktopSdkTest, InitReportsSuccessWithAUserAfterItsDelay) {
    std::optional<UserInfo> user;
    std::thread::id ranOn;
    auto started = std::chrono::steady_clock::now();
    sdk.Init(std::make_shared<IInitListener>(
        [&](const UserInfo& received) {
            user = received;
            ranOn = std::this_thread::get_id();
        },
        nullptr));
    // Holds even if the delay has already passed, because a callback from the SDK's thread waits
    // in the queue for a Drain.
    EXPECT_FALSE(user);
    ASSERT_TRUE(drainUntil([&] { return user.has_value(); }));
    // The clock was read before Init, so the measured time cannot fall short of the delay. An
    // upper bound would depend on the load of the machine.
    EXPECT_GE(std::chrono::steady_clock::now() - started, kInitDelay);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(user->userId.empty());
    EXPECT_FALSE(user->userName.empty());
    EXPECT_FALSE(user->userToken.empty());
}

TEST_F(DesktopSdkTest, AdsAreEnabledAndTheExitFlowIsOffered) {
    EXPECT_TRUE(sdk.IsAdsEnabled());
    EXPECT_TRUE(sdk.ShouldUseSDKExit());
    JavaObject facade = java->getSingleton("PellamSDK");
    // Comparing with an optional that holds false tells a real "no" from a refused call, which
    // would be nullopt.
    EXPECT_EQ(java->call(facade, "isSupport", {std::string("login")}), std::optional<JavaValue>(false));
}

TEST_F(DesktopSdkTest, RewardedVideoCompletesFromTheSdksThreadOnlyWhenWatchedToTheEnd) {
    // This listener goes straight to the interop, so its handlers run on the SDK's thread while
    // the test polls the flags; hence the atomics.
    std::atomic<bool> loaded{false};
    std::atomic<bool> completed{false};
    std::thread::id completedOn;
    auto listener = std::make_shared<IAdsListener>([&] { loaded = true; },
                                                   [&] {
                                                       // Written before the atomic flag is set and read
                                                       // only after the flag is seen, so the plain thread
                                                       // id needs no lock.
                                                       completedOn = std::this_thread::get_id();
                                                       completed = true;
                                                   });
    JavaObject ads = java->getSingleton("plugin.PellamAds");
    ASSERT_TRUE(java->call(ads, "rewardedVideoAd", {java->implement(listener)}));
    EXPECT_THAT(presenter->rewardedSeconds, ElementsAre(7));
    ASSERT_TRUE(drainUntil([&] { return loaded.load(); }));
    // Loading alone must not reward: the panel is still open here.
    EXPECT_FALSE(completed);
    presenter->watchToTheEnd();
    ASSERT_TRUE(drainUntil([&] { return completed.load(); }));
    EXPECT_NE(completedOn, std::this_thread::get_id());
}

TEST_F(DesktopSdkTest, RewardedVideoThroughTheBridgeRewardsOnTheMainThread) {
    bool completed = false;
    sdk.RewardedVideoAd(std::make_shared<IAdsListener>(nullptr, [&] { completed = true; }));
    // Works right after the request because the panel is shown during the call, so the fake
    // already holds the handlers.
    presenter->watchToTheEnd();
    EXPECT_TRUE(drainUntil([&] { return completed; }));
}

TEST_F(DesktopSdkTest, RewardedVideoClosedEarlyReportsNothing) {
    bool loaded = false;
    bool completed = false;
    sdk.RewardedVideoAd(std::make_shared<IAdsListener>([&] { loaded = true; }, [&] { completed = true; }));
    presenter->closeEarly();
    // The fake dropped this handler in closeEarly, so watching afterwards must not bring a reward.
    presenter->watchToTheEnd();
    // The load report shows that callbacks do get through; the extra Drain then runs whatever was
    // queued meanwhile.
    ASSERT_TRUE(drainUntil([&] { return loaded; }));
    sdk.Drain();
    EXPECT_FALSE(completed);
}

TEST_F(DesktopSdkTest, ExitOpensTheDialogAndPrivacyAndCustomerServiceShowPanels) {
    sdk.Exit();
    sdk.PrivacyPolicy();
    sdk.UserAgreement();
    sdk.CSContactInformationDialog("客服信息", "qq 1");
    // Must be an ASSERT, since the lines below index up to messages[3].
    ASSERT_EQ(presenter->messages.size(), 4U);
    EXPECT_EQ(presenter->messages[0], "exit dialog");
    // rfind from position 0 can only match at the start, so a result of 0 means "begins with this
    // prefix".
    EXPECT_EQ(presenter->messages[1].rfind("Privacy policy: ", 0), 0U);
    EXPECT_EQ(presenter->messages[2].rfind("User agreement: ", 0), 0U);
    EXPECT_EQ(presenter->messages[3], "客服信息: qq 1");
}

TEST_F(DesktopSdkTest, CustomerServiceQueryAnswersWithAText) {
    std::optional<std::string> text;
    sdk.CSContactInformationAPI(
        std::make_shared<ICSPhoneUiListener>([&](const std::string& answer) { text = answer; }, nullptr));
    ASSERT_TRUE(drainUntil([&] { return text.has_value(); }));
    EXPECT_FALSE(text->empty());
}

TEST_F(DesktopSdkTest, CallsTheSdkDoesNotKnowAreRefused) {
    JavaObject facade = java->getSingleton("PellamSDK");
    JavaObject csPhone = java->getSingleton("impl.PellamDefaultCSPhone");
    JavaObject ads = java->getSingleton("plugin.PellamAds");
    // An unknown class gives a null object, which tests as false.
    EXPECT_FALSE(java->getSingleton("plugin.PellamPay"));
    EXPECT_TRUE(java->getSingleton("plugin.PellamNotification"));
    // These check for nullopt, not for a returned false: an optional holding false would count as
    // true here.
    EXPECT_FALSE(java->call(facade, "isSupport", {}));
    EXPECT_FALSE(java->call(facade, "isSupport", {std::int32_t(1)}));
    EXPECT_FALSE(java->call(facade, "init", {JavaObject(), JavaObject()}));
    EXPECT_FALSE(java->call(facade, "noSuchMethod", {}));
    EXPECT_FALSE(java->call(csPhone, "CSContactInformationDialog", {std::string("t"), true}));
    EXPECT_FALSE(java->call(ads, "destroyAds", {std::string("1")}));
    EXPECT_FALSE(java->call(ads, "rewardedVideoAd", {std::string("listener")}));
    EXPECT_FALSE(java->call(JavaObject(), "isAdsEnabled", {}));
    // A handle from another back end is not null, yet the desktop SDK must not take it for one of
    // its own.
    EXPECT_FALSE(java->call(FakeJavaInterop::object("foreign"), "isAdsEnabled", {}));
    EXPECT_TRUE(presenter->rewardedSeconds.empty());
}

TEST_F(DesktopSdkTest, ListenerCallsWithWrongArgumentsAreRefused) {
    bool called = false;
    JavaObject init = java->implement(std::make_shared<IInitListener>(
        [&](const UserInfo&) { called = true; }, [&](const std::string&) { called = true; }));
    EXPECT_FALSE(java->call(init, "onInitialized", {std::string("not a user")}));
    EXPECT_FALSE(java->call(init, "onInitializeFailed", {true}));
    EXPECT_TRUE(java->call(init, "onInitializeFailed", {JavaValue()})) << "Java null is an empty message";
    // No queue was set on this listener, so its handler ran inside the call, without a Drain.
    EXPECT_TRUE(called);
    EXPECT_FALSE(java->implement(std::shared_ptr<IAdsListener>()));
}

TEST(DesktopSdkLifetimeTest, SdkClosedBeforeItsCallbackDropsIt) {
    auto presenter = std::make_shared<FakeDesktopSdkPresenter>();
    bool initialized = false;
    {
        // With a ten-second delay the callback is still pending when the scope ends, so the
        // destructor has to drop it.
        PellamSDK sdk(std::make_shared<DesktopJavaInterop>(std::make_shared<DesktopSdk>(presenter, 10s)));
        sdk.Init(std::make_shared<IInitListener>([&](const UserInfo&) { initialized = true; }, nullptr));
    }
    EXPECT_FALSE(initialized);
    // The test's own pointer keeps the presenter alive past the SDK, so the single hide() can be
    // counted.
    EXPECT_EQ(presenter->hidden, 1);
}

TEST(DesktopSdkLifetimeTest, LogPresenterCountsTheVideoAsWatched) {
    PkTools::LogDesktopSdkPresenter presenter;
    int watched = 0;
    int closed = 0;
    presenter.showRewardedPanel(
        5, [&] { ++watched; }, [&] { ++closed; });
    presenter.showMessagePanel("title", "text");
    presenter.hide();
    // Checked without any wait: the handler has to run before the calls above return.
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(closed, 0);
}

} // namespace
