/*
 * Checks the bridge across threads: completions sent by many Java threads, calls from C++ threads
 * with and without a JVM attachment, and the release of Java objects on a detached thread.
 */
#include "JniTest.h"
#include "TestJvm.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/PellamSDK.h"
#include "framework/sdk/jni/JniThreadAttachment.h"

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

using PkTools::IAdsListener;
using PkTools::JavaObject;
using PkTools::JavaValue;
using PkTools::JniThreadAttachment;
using PkTools::PellamSDK;

namespace {

class JniThreadsTest : public JniTest {};

TEST_F(JniThreadsTest, CompletionsFromEightSdkThreadsRunOnceInOrderOnTheMainThread) {
    constexpr int kThreads = 8;
    constexpr int kCompletions = 100000;
    // Holds the rewards back until startRewardReports(), so that all listeners exist before the
    // threads start.
    control->setFlag("holdRewards", true);
    PellamSDK sdk(java);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> runs(kCompletions, 0);
    std::vector<int> lastPerThread(kThreads, -1);
    // Plain integers are enough, because the callbacks are expected to run only inside Drain() on
    // this thread.
    int completed = 0;
    int outOfOrder = 0;
    int offMain = 0;
    for (int k = 0; k < kCompletions; ++k) {
        sdk.RewardedVideoAd(std::make_shared<IAdsListener>(nullptr, [&, k] {
            offMain += std::this_thread::get_id() != mainThread;
            // Order is promised only within one reporting thread. Listener k belongs to thread k %
            // 8, so thread 3 reports 3, 11, 19 and so on, and its numbers must rise.
            outOfOrder += k <= lastPerThread[k % kThreads];
            lastPerThread[k % kThreads] = k;
            ++runs[k];
            ++completed;
        }));
    }
    control->drainCalls();
    control->startRewardReports(kThreads);
    EXPECT_TRUE(drainUntil(sdk, [&] { return completed >= kCompletions; }));
    control->awaitRewardReports();
    // Runs anything still queued after the threads have ended, so a completion delivered twice
    // shows in the counts.
    sdk.Drain();
    EXPECT_EQ(completed, kCompletions);
    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(outOfOrder, 0);
    int notOnce = 0;
    for (int count : runs)
        notOnce += count != 1;
    EXPECT_EQ(notOnce, 0);
}

TEST_F(JniThreadsTest, CxxThreadCallsJavaOnlyWhileAttached) {
    JavaObject ads = java->getSingleton("PellamSDK");
    ASSERT_TRUE(ads);
    std::optional<JavaValue> detached;
    std::optional<JavaValue> attached;
    std::thread worker([&] {
        detached = java->call(ads, "isAdsEnabled", {});
        // Lasts until the lambda ends, so the thread is detached before it exits.
        JniThreadAttachment attachment(TestJvm::vm(), "test-worker");
        attached = java->call(ads, "isAdsEnabled", {});
    });
    worker.join();
    EXPECT_FALSE(detached);
    ASSERT_TRUE(attached);
    EXPECT_EQ(std::get<bool>(*attached), true);
}

TEST_F(JniThreadsTest, ObjectLastHeldByADetachedThreadIsReleased) {
    JavaObject ads = java->getSingleton("plugin.PellamAds");
    ASSERT_TRUE(ads);
    // The move makes the worker the last holder, so the Java reference is dropped on a thread that
    // was never attached.
    std::thread worker([held = std::move(ads)]() mutable { held = JavaObject(); });
    worker.join();
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniThreadsTest, AttachmentOfAnAttachedThreadKeepsItAttached) {
    {
        JniThreadAttachment again(TestJvm::vm());
        EXPECT_EQ(again.env(), env);
    }
    // The inner attachment did not attach this thread, so its end must not detach it.
    EXPECT_EQ(TestJvm::env(), env);
}

} // namespace
