/*
 * Covers three small helpers of the SDL platform that need no window: the parser for the safe area
 * option, the frame timing arithmetic and the key table. The calls are static and the times are
 * passed in, so no test waits on a real clock.
 */
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlKeyMap.h"
#include "platform/sdl/WindowOptions.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;

TEST(WindowOptions, SafeAreaIsFourNumbersWithAPositiveSize) {
    struct Case {
        const char* text;
        bool ok;
        engine::Rect r;
    };
    // Spaces and fractions are accepted. A zero width, a negative position, a wrong count of
    // numbers and text that is no number are refused.
    const Case cases[] = {
        {"0,60,540,840", true, {0, 60, 540, 840}},
        {" 10 , 20 ,30.5, 40 ", true, {10, 20, 30.5f, 40}},
        {"0,0,0,100", false, {}},
        {"0,0,100", false, {}},
        {"0,0,100,100,5", false, {}},
        {"-1,0,100,100", false, {}},
        {"a,b,c,d", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        engine::log::LogCapture capture;
        const auto r = WindowOptions::parseSafeArea(c.text);
        ASSERT_EQ(r.has_value(), c.ok) << c.text;
        // A refused text must leave a log line, and an accepted one must leave none.
        EXPECT_EQ(capture.lines().empty(), c.ok) << c.text;
        if (!r) continue;
        EXPECT_EQ(r->x, c.r.x);
        EXPECT_EQ(r->y, c.r.y);
        EXPECT_EQ(r->width, c.r.width);
        EXPECT_EQ(r->height, c.r.height);
    }
}

TEST(FramePacer, DeltasAreCappedAndDeadlinesDoNotRushToCatchUp) {
    const FramePacer::Clock::time_point t0{};
    EXPECT_FLOAT_EQ(FramePacer::delta(t0, t0 + 8ms), 0.008f);
    EXPECT_FLOAT_EQ(FramePacer::delta(t0, t0 + 3s), FramePacer::kMaxDelta);
    // Time that runs backwards gives zero, not a negative step.
    EXPECT_FLOAT_EQ(FramePacer::delta(t0 + 1s, t0), 0);
    // At 100 frames a second the step is 10 ms, counted from the last deadline and not from the
    // present time.
    const auto next = FramePacer::nextDeadline(t0, t0 + 1ms, 100);
    EXPECT_EQ(next, t0 + 10ms);
    EXPECT_EQ(FramePacer::nextDeadline(t0, t0 + 15ms, 100), t0 + 10ms);   // a little late: keep the rhythm
    EXPECT_EQ(FramePacer::nextDeadline(t0, t0 + 500ms, 100), t0 + 500ms); // a stall: start again
}

TEST(SdlKeyMap, LettersDigitsAndNamedKeys) {
    EXPECT_EQ(SdlKeyMap::fromKeycode(SDLK_a), engine::Key::A);
    EXPECT_EQ(SdlKeyMap::fromKeycode(SDLK_z), engine::Key::Z);
    EXPECT_EQ(SdlKeyMap::fromKeycode(SDLK_0), engine::Key::Num0);
    EXPECT_EQ(SdlKeyMap::fromKeycode(SDLK_KP_ENTER), engine::Key::Enter);
    EXPECT_EQ(SdlKeyMap::fromKeycode(SDLK_F2), engine::Key::F2);
    // A key without a mapping becomes Unknown.
    EXPECT_EQ(SdlKeyMap::fromKeycode(SDLK_CAPSLOCK), engine::Key::Unknown);
    EXPECT_FALSE(SdlKeyMap::isDevelopmentKey(engine::Key::Escape));
    EXPECT_TRUE(SdlKeyMap::isDevelopmentKey(engine::Key::J));
}
