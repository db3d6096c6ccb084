/*
 * Checks which events ClipPlayback fires for a series of time steps, and how elapsed time maps to
 * normalized and local time. The helper play turns a run into a list of lines with a bar after
 * each step, so an expected list also tells in which step an event fired. An event that lies on
 * the end of a step fires there and not again in the next step.
 */
#include "engine/animation/ClipPlayback.h"

#include "engine/animation/RecordingListener.h"
#include "engine/animation/TestControllers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine::animation {
namespace {

using ::testing::ElementsAre;
using testing::makeClip;
using testing::makeEvent;
using testing::RecordingListener;

std::vector<std::string> play(const AnimationClip& clip, const std::vector<double>& steps) {
    ClipPlayback playback;
    RecordingListener listener;
    // Restart comes first to set the clip. Events at time 0 need their own call, since advance
    // fires only what lies after the point already reached.
    playback.restart(clip);
    playback.fireStartEvents(listener);
    for (const double step : steps) {
        playback.advance(step, listener);
        listener.lines.push_back("|");
    }
    return listener.lines;
}

// End of one loop and Start of the next fall on the same moment; the tests expect End first.
const AnimationClip kLoop = makeClip(
    "loop", 1.0F, true, {makeEvent(0.0F, "Start"), makeEvent(0.5F, "Middle"), makeEvent(1.0F, "End")});
const AnimationClip kOnce = makeClip(
    "once", 1.0F, false, {makeEvent(0.0F, "Start"), makeEvent(0.5F, "Middle"), makeEvent(1.0F, "End")});

TEST(ClipPlaybackTest, LoopingEventsFireOncePerLoopAcrossTheWrap) {
    // The steps end at 0.4, 0.8, 1.2 and 1.6. Middle falls in the second, End and the next Start
    // at 1.0 in the third, and Middle at 1.5 in the fourth.
    EXPECT_THAT(play(kLoop, {0.4, 0.4, 0.4, 0.4}),
                ElementsAre("event Start", "|", "event Middle", "|", "event End", "event Start", "|",
                            "event Middle", "|"));
}

TEST(ClipPlaybackTest, StepsEndingOnEventTimesFireEachEventOnce) {
    EXPECT_THAT(play(kLoop, {0.5, 0.5, 0.5}), ElementsAre("event Start", "event Middle", "|", "event End",
                                                          "event Start", "|", "event Middle", "|"));
}

TEST(ClipPlaybackTest, LongStepFiresEveryLoopItPasses) {
    EXPECT_THAT(play(kLoop, {2.75}),
                ElementsAre("event Start", "event Middle", "event End", "event Start", "event Middle",
                            "event End", "event Start", "event Middle", "|"));
}

TEST(ClipPlaybackTest, OnceClipFiresItsEndEventOnceAndThenNothing) {
    EXPECT_THAT(play(kOnce, {0.6, 0.6, 5.0}),
                ElementsAre("event Start", "event Middle", "|", "event End", "|", "|"));
}

TEST(ClipPlaybackTest, ZeroLengthClipFiresOnlyAtTheStart) {
    const AnimationClip empty = makeClip("empty", 0.0F, true, {makeEvent(0.0F, "Start")});
    EXPECT_THAT(play(empty, {0.5, 0.5}), ElementsAre("event Start", "|", "|"));
}

TEST(ClipPlaybackTest, ZeroStepFiresNothing) {
    EXPECT_THAT(play(kLoop, {0.0, 0.0}), ElementsAre("event Start", "|", "|"));
}

TEST(ClipPlaybackTest, HugeStepThroughATinyLoopIsCapped) {
    // 10 s would pass this loop 10000 times. The cap bounds the work and the events of a single
    // advance.
    const AnimationClip tiny = makeClip("tiny", 0.001F, true, {makeEvent(0.0005F, "Tick")});
    const auto lines = play(tiny, {10.0});
    const auto ticks = std::count(lines.begin(), lines.end(), "event Tick");
    EXPECT_GT(ticks, 0);
    EXPECT_LE(ticks, ClipPlayback::kMaxLoopsPerAdvance + 1);
}

TEST(ClipPlaybackTest, NormalizedTimeAndSampleTimeFollowLooping) {
    struct Case {
        bool loop;
        double elapsed;
        float normalized;
        float local;
    };
    for (const Case& c :
         {Case{true, 2.25, 2.25F, 0.25F}, Case{false, 2.25, 2.25F, 1.0F}, Case{true, 0.0, 0.0F, 0.0F}}) {
        const AnimationClip clip = makeClip("c", 1.0F, c.loop);
        ClipPlayback playback;
        RecordingListener listener;
        playback.restart(clip);
        playback.advance(c.elapsed, listener);
        // The normalized time keeps growing with or without looping. The local time wraps for a
        // loop, 2.25 to 0.25, and otherwise stops at the clip length of 1.0.
        EXPECT_FLOAT_EQ(playback.normalizedTime(), c.normalized) << "loop " << c.loop << " at " << c.elapsed;
        EXPECT_FLOAT_EQ(clip.localTime(playback.seconds()), c.local)
            << "loop " << c.loop << " at " << c.elapsed;
    }
}

} // namespace
} // namespace engine::animation
