/*
 * Checks the frame time statistics, first on known numbers and then through a headless run with
 * one slow frame.
 */
#include "platform/headless/FrameWallTimes.h"
#include "engine/core/Engine.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using platform::FrameWallTimes;

TEST(FrameWallTimes, PercentilesAreNearestRank) {
    FrameWallTimes times;
    // With no frames, each figure is zero.
    EXPECT_EQ(times.toJson().dump(), R"({"median":0.0,"p99":0.0,"max":0.0})");
    for (int ms = 100; ms >= 1; --ms) // 1..100 ms, out of order
        times.add(ms);
    // The rank is the fraction times the count, rounded up and at least 1. Of 100 values, 0.505
    // gives 50.5 and so the 51st, while 0.0 and 0.001 both give the first.
    const struct {
        double fraction, ms;
    } cases[] = {{0.5, 50}, {0.99, 99}, {1.0, 100}, {0.0, 1}, {0.001, 1}, {0.505, 51}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(times.percentile(c.fraction), c.ms) << c.fraction;
    EXPECT_DOUBLE_EQ(times.max(), 100);
    FrameWallTimes one;
    one.add(1.23456);
    EXPECT_EQ(one.toJson().dump(), R"({"median":1.235,"p99":1.235,"max":1.235})"); // to the microsecond
}

TEST(FrameWallTimes, AStalledFrameShowsInTheHeadlessSummary) {
    engine::Engine engine;
    platform::HeadlessOptions options;
    options.frames = 200;
    options.beforeFrame = [](engine::Engine&, long frame) {
        // A sleep lasts at least as long as asked, so the maximum has a sure lower bound. The 99th
        // percentile of 200 frames is the 198th, which one stall need not reach.
        if (frame == 100) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    };
    const auto summary = platform::HeadlessRunner::run(engine, options, nullptr);
    ASSERT_TRUE(summary.contains("frameWallMs"));
    const auto& wall = summary["frameWallMs"];
    EXPECT_GE(wall["max"].get<double>(), 30.0);
    EXPECT_LT(wall["median"].get<double>(), wall["max"].get<double>());
    EXPECT_LE(wall["p99"].get<double>(), wall["max"].get<double>());
    // Wall figures sit together, right after the wall seconds, so replay comparisons can drop them.
    EXPECT_EQ(std::next(summary.find("wallSeconds")).key(), "frameWallMs");
}
