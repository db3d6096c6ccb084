/*
 * Checks that a LogCapture collects the lines logged while it lives, and through it how info and
 * error turn their arguments into text. Captures nest: the innermost one receives the lines, and
 * the outer one takes over again when it is destroyed.
 */
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::log {
namespace {

TEST(LogCapture, RecordsBothLevelsWithNumberedSlotsFilledIn) {
    const LogCapture capture;
    info("体力:{0}", 5);
    error("上次领取日期记录：{0}，领取次数存档：{1}，配置最大领取次数：{2}", "2024/3/5 8:07:09", 1, 2);
    // Slots go by index, not by position: {1} takes "a" and {0} takes "b".
    info("{1} before {0}", "b", "a");
    const std::vector<LogLine> expected{
        {Level::Info, "体力:5"},
        {Level::Error, "上次领取日期记录：2024/3/5 8:07:09，领取次数存档：1，配置最大领取次数：2"},
        {Level::Info, "a before b"}};
    EXPECT_EQ(capture.lines(), expected);
}

TEST(LogCapture, PlainTextIsNotTreatedAsAPattern) {
    const LogCapture capture;
    const std::string hostile = "player typed {0} and {";
    // Without arguments the text is taken literally; as a pattern it would have an unclosed brace
    // and nothing to fill {0}.
    info(hostile);
    error(std::string_view("{}{}{}"));
    EXPECT_TRUE(capture.contains(Level::Info, hostile));
    EXPECT_TRUE(capture.contains(Level::Error, "{}{}{}"));
}

TEST(LogCapture, NestedCapturesRestoreTheOuterOne) {
    const LogCapture outer;
    {
        const LogCapture inner;
        info("inner");
        EXPECT_EQ(inner.count(Level::Info, "inner"), 1u);
    }
    info("outer");
    // Comparing the whole list also proves that "inner" never reached the outer capture.
    EXPECT_EQ(outer.lines(), (std::vector<LogLine>{{Level::Info, "outer"}}));
}

TEST(LogCapture, ClearForgetsEarlierLines) {
    LogCapture capture;
    info("one");
    capture.clear();
    info("two");
    EXPECT_EQ(capture.lines(), (std::vector<LogLine>{{Level::Info, "two"}}));
}

} // namespace
} // namespace engine::log
