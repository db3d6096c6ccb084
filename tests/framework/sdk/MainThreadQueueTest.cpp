/*
 * Checks the queue that carries actions from other threads to the one that owns it. Push works
 * from any thread; drain runs actions only on the owner, oldest first, including those queued
 * meanwhile, up to a fixed limit per pass.
 */
#include "framework/sdk/MainThreadQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using PkTools::MainThreadQueue;
using testing::ElementsAre;

namespace {

TEST(MainThreadQueueTest, RunsOldestFirstAndEmpties) {
    MainThreadQueue queue;
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i)
        queue.Push([&ran, i] { ran.push_back(i); });
    EXPECT_EQ(queue.drain(), 3U);
    EXPECT_THAT(ran, ElementsAre(0, 1, 2));
    EXPECT_EQ(queue.size(), 0U);
    EXPECT_EQ(queue.drain(), 0U);
}

TEST(MainThreadQueueTest, ActionQueuedDuringTheDrainRunsInTheSamePass) {
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Push([&] {
        ran.push_back("first");
        // Goes behind "second", which is already waiting when the drain starts, so it runs last.
        queue.Push([&] { ran.push_back("queued by first"); });
    });
    queue.Push([&] { ran.push_back("second"); });
    queue.drain();
    EXPECT_THAT(ran, ElementsAre("first", "second", "queued by first"));
}

TEST(MainThreadQueueTest, ThrowingActionDoesNotStopTheOthers) {
    MainThreadQueue queue;
    int ran = 0;
    queue.Push([] { throw std::runtime_error("handler broke"); });
    // Throws something that is not a std::exception, so catching only that type would not be
    // enough.
    queue.Push([] { throw 42; });
    queue.Push([&] { ++ran; });
    // Actions that throw count as run: two broken ones and a good one make 3.
    EXPECT_EQ(queue.drain(), 3U);
    EXPECT_EQ(ran, 1);
}

TEST(MainThreadQueueTest, EmptyActionIsIgnored) {
    MainThreadQueue queue;
    queue.Push(nullptr);
    EXPECT_EQ(queue.size(), 0U);
}

TEST(MainThreadQueueTest, OnlyTheOwningThreadDrains) {
    MainThreadQueue queue;
    int ran = 0;
    queue.Push([&] { ++ran; });
    std::thread other([&] {
        EXPECT_FALSE(queue.isOwnerThread());
        // From a thread that is not the owner this runs nothing and keeps the action for the
        // owner's later drain.
        queue.drain();
    });
    other.join();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(queue.isOwnerThread());
    queue.drain();
    EXPECT_EQ(ran, 1);
}

TEST(MainThreadQueueTest, SelfRequeuingActionCannotFreezeTheFrame) {
    MainThreadQueue queue;
    std::size_t runs = 0;
    // Captured by reference so that the action can push itself again; without a limit the drain
    // would never end.
    std::function<void()> again = [&] {
        ++runs;
        queue.Push(again);
    };
    queue.Push(again);
    EXPECT_EQ(queue.drain(), MainThreadQueue::kMaxActionsPerDrain);
    // Each run takes one action and adds one, so exactly one is left for the next pass.
    EXPECT_EQ(queue.size(), 1U);
    EXPECT_EQ(runs, MainThreadQueue::kMaxActionsPerDrain);
}

TEST(MainThreadQueueTest, PushesFromEightThreadsRunOnceInOrderOnTheOwner) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 12500;
    MainThreadQueue queue;
    const std::thread::id owner = std::this_thread::get_id();
    // One list per pushing thread. No lock is needed, as the lists change only inside actions,
    // which run on the owner.
    std::vector<std::vector<int>> seen(kThreads);
    int offOwner = 0;
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                queue.Push([&, t, i] {
                    offOwner += std::this_thread::get_id() != owner;
                    seen[t].push_back(i);
                });
            }
            ++finished;
        });
    }
    // Drains while the threads are still pushing, so both sides use the queue at once.
    while (finished < kThreads)
        queue.drain();
    for (auto& thread : threads)
        thread.join();
    // Picks up what was pushed after the loop's last drain.
    queue.drain();
    EXPECT_EQ(offOwner, 0);
    for (int t = 0; t < kThreads; ++t) {
        // Order is promised per thread only. The size catches lost or doubled actions and keeps
        // the index below in range.
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i)
            ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

} // namespace
