/*
 * Checks a settable clock and the system one through the same calls: current UTC, local time, and
 * date text in a locale. The settable clock acts as a UTC moment plus an offset, and tests move
 * either without waiting. The system clock is checked by properties that hold whenever the test
 * runs.
 */
#include "engine/time/FakeClock.h"
#include "engine/time/SystemClock.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FakeClock, LocalTimeIsUtcPlusTheOffset) {
    const std::chrono::sys_seconds utc{std::chrono::seconds(1709626029)}; // 2024-03-05 08:07:09 UTC
    FakeClock clock(utc, 8h);
    EXPECT_EQ(clock.utcNow(), utc);
    EXPECT_EQ(clock.localNow(), (DateTime{2024, 3, 5, 16, 7, 9}));
    // The moment stays the same: 08:07 plus 8 h read 16:07, and less 5 h it reads 03:07.
    clock.setUtcOffset(-5h);
    EXPECT_EQ(clock.localNow(), (DateTime{2024, 3, 5, 3, 7, 9}));
}

TEST(FakeClock, SetLocalAndAdvanceAcrossMidnightChangeTheShortDate) {
    FakeClock clock({}, 8h);
    clock.setLocal({2024, 3, 5, 23, 0, 0});
    EXPECT_EQ(clock.localNow(), (DateTime{2024, 3, 5, 23, 0, 0}));
    // 23:00 local less the 8 h offset is 15:00 UTC.
    EXPECT_EQ(clock.utcNow().time_since_epoch(), std::chrono::seconds(1709650800));
    const std::string before = clock.formatShortDate(clock.localNow());
    // Local time shows whole seconds, so the extra half second does not appear after midnight.
    clock.advance(1h + 500ms);
    EXPECT_EQ(clock.localNow(), (DateTime{2024, 3, 6, 0, 0, 0}));
    EXPECT_NE(clock.formatShortDate(clock.localNow()), before);
}

TEST(FakeClock, FormatsAndParsesInItsLocale) {
    FakeClock clock;
    const DateTime when{2024, 3, 5, 20, 7, 9};
    EXPECT_EQ(clock.formatLocal(when), "2024/3/5 20:07:09");
    EXPECT_EQ(clock.tryParse("2024/3/5 20:07:09"), when);
    clock.setLocale(DateLocale::EnUS);
    EXPECT_EQ(clock.formatLocal(when), "3/5/2024 8:07:09 PM");
    // A date written before the locale changed does not read back.
    EXPECT_EQ(clock.tryParse("2024/3/5 20:07:09"), std::nullopt);
}

TEST(FakeClock, FarDatesDoNotOverflowTheClock) {
    FakeClock clock;
    // A signed 64-bit count of nanoseconds from 1970 ends in 2262, long before this date.
    clock.setLocal({9999, 12, 31, 23, 59, 59});
    EXPECT_TRUE(clock.localNow().isValid());
}

TEST(SystemClock, LocalNowIsARealMomentThatRoundTrips) {
    const SystemClock clock(DateLocale::EnUS);
    const DateTime now = clock.localNow();
    EXPECT_TRUE(now.isValid());
    EXPECT_EQ(clock.tryParse(clock.formatLocal(now)), now);
    // A floor of 50 years of 365 days after 1970.
    EXPECT_GT(clock.utcNow().time_since_epoch(), std::chrono::hours(24 * 365 * 50));
}

TEST(SystemClock, UnknownLocaleSettingFallsBackToZhCnWithALine) {
    EXPECT_EQ(SystemClock::localeFromSetting("en-US"), DateLocale::EnUS);
    const log::LogCapture capture;
    EXPECT_EQ(SystemClock::localeFromSetting("klingon"), DateLocale::ZhCN);
    EXPECT_TRUE(capture.contains(log::Level::Error, "unknown date locale 'klingon', using zh-CN"));
}

} // namespace
} // namespace engine
