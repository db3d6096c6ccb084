/*
 * Checks the three listener types on their own, with the test playing the SDK. Ads and customer
 * service handlers run directly, while an init listener given a queue hands its handlers to the
 * queue's owner when called from another thread. The user record is read through the fake Java
 * back end before that hand-over, so the queued action no longer needs Java.
 */
#include "FakeJavaInterop.h"
#include "engine/log/LogCapture.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/ICSPhoneUiListener.h"
#include "framework/sdk/IInitListener.h"
#include "framework/sdk/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

using engine::log::Level;
using engine::log::LogCapture;
using PkTools::IAdsListener;
using PkTools::ICSPhoneUiListener;
using PkTools::IInitListener;
using PkTools::JavaObject;
using PkTools::MainThreadQueue;
using PkTools::UserInfo;

namespace {

TEST(ListenersTest, MissingHandlersAreSkipped) {
    // Has to exist before the calls below, as it collects what they log.
    LogCapture capture;
    IAdsListener ads(nullptr, nullptr);
    ads.onAdsLoaded();
    ads.onAdsComplete();
    ICSPhoneUiListener csPhone(nullptr, nullptr);
    csPhone.onSucceed("text");
    csPhone.onFailed();
    FakeJavaInterop java;
    IInitListener init(nullptr, nullptr);
    init.onInitialized(java, FakeJavaInterop::object("user"));
    init.onInitializeFailed("message");
    EXPECT_TRUE(java.calls.empty()) << "no handler, so no user record is read";
    EXPECT_TRUE(capture.contains(Level::Info, "onSucceed null"));
    EXPECT_TRUE(capture.contains(Level::Info, "onFailed null"));
    EXPECT_TRUE(capture.contains(Level::Info, "[PkSDK] onInitialized"));
    EXPECT_TRUE(capture.contains(Level::Info, "[PkSDK] onInitializeFailed"));
}

TEST(ListenersTest, HandlersGetWhatTheSdkSent) {
    int loaded = 0;
    int complete = 0;
    IAdsListener ads([&] { ++loaded; }, [&] { ++complete; });
    ads.onAdsLoaded();
    ads.onAdsComplete();
    // A listener does not limit itself to one report: each completion reaches the handler, so two
    // calls count 2.
    ads.onAdsComplete();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(complete, 2);

    std::optional<std::string> text;
    bool failed = false;
    ICSPhoneUiListener csPhone([&](const std::string& answer) { text = answer; }, [&] { failed = true; });
    csPhone.onSucceed("客服");
    csPhone.onFailed();
    EXPECT_EQ(text, "客服");
    EXPECT_TRUE(failed);
}

TEST(ListenersTest, InitCallbackFromAnotherThreadWaitsForTheMainThreadsDrain) {
    auto queue = std::make_shared<MainThreadQueue>();
    FakeJavaInterop java;
    // Only this getter has an answer; the fake returns Java null for the others.
    java.answers["getUserId"] = std::string("u-2");
    std::optional<UserInfo> received;
    std::optional<std::string> failure;
    std::thread::id ranOn;
    IInitListener init(
        [&](const UserInfo& user) {
            received = user;
            ranOn = std::this_thread::get_id();
        },
        [&](const std::string& message) { failure = message; });
    // The queue is created on the test's thread, which makes that thread its owner.
    init.handOverThrough(queue);
    std::thread sdk([&] {
        init.onInitialized(java, FakeJavaInterop::object("user"));
        init.onInitializeFailed("late failure");
    });
    // Joining first lets the test read the fake's calls and the results without a lock.
    sdk.join();
    EXPECT_FALSE(received);
    EXPECT_EQ(java.calls.size(), 3U) << "the user record is read on the SDK's thread";
    queue->drain();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->userId, "u-2");
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // One drain delivers both callbacks, the success and then the failure.
    EXPECT_EQ(failure, "late failure");
}

TEST(ListenersTest, InitCallbackOnTheMainThreadRunsAtOnce) {
    FakeJavaInterop java;
    // With a queue the call still comes from the queue's owner thread, so nothing is deferred and
    // no drain is needed.
    for (bool withQueue : {false, true}) {
        bool initialized = false;
        IInitListener init([&](const UserInfo&) { initialized = true; }, nullptr);
        if (withQueue) init.handOverThrough(std::make_shared<MainThreadQueue>());
        init.onInitialized(java, FakeJavaInterop::object("user"));
        EXPECT_TRUE(initialized) << (withQueue ? "with" : "without") << " a queue";
    }
}

TEST(ListenersTest, QueuedInitCallbackOutlivesItsListener) {
    auto queue = std::make_shared<MainThreadQueue>();
    FakeJavaInterop java;
    std::optional<std::string> failure;
    auto init =
        std::make_shared<IInitListener>(nullptr, [&](const std::string& message) { failure = message; });
    init->handOverThrough(queue);
    // Captures init by reference, which is fine only because the thread is joined before init is
    // reset.
    std::thread sdk([&] { init->onInitializeFailed("gone"); });
    sdk.join();
    // Drops the last reference before the drain, so the queued action must hold all it needs, the
    // handler and the message, by itself.
    init.reset();
    queue->drain();
    EXPECT_EQ(failure, "gone");
}

} // namespace
