/*
 * Converts between calendar fields and a count of seconds since 1970, leaving month lengths and
 * leap years to std::chrono. toSeconds() does not check its fields, so callers with unchecked
 * input need isValid() first, whereas fromSeconds() clamps whatever it gets.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::chrono::sys_days daysOf(int year, int month, int day) {
    return std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                                 std::chrono::day(static_cast<unsigned>(day)));
}

constexpr std::int64_t kFirstSecond =
    std::chrono::sys_days(std::chrono::year(1) / 1 / 1).time_since_epoch().count() * kSecondsPerDay;
// Midnight of the last day plus 86399 seconds, so that the whole day is included.
constexpr std::int64_t kLastSecond =
    std::chrono::sys_days(std::chrono::year(9999) / 12 / 31).time_since_epoch().count() * kSecondsPerDay +
    kSecondsPerDay - 1;

} // namespace

bool DateTime::isValid() const {
    // Year and month are checked before they are used to look up the month's length.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > daysInMonth(year, month)) return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int DateTime::daysInMonth(int year, int month) {
    // With 0 days, no day of a month outside 1..12 can be valid. February gives 29 for 2024 and 28
    // for 2023.
    if (month < 1 || month > 12) return 0;
    const auto last =
        std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::int64_t DateTime::toSeconds() const {
    const std::int64_t days = daysOf(year, month, day).time_since_epoch().count();
    return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::fromSeconds(std::int64_t seconds) {
    seconds = std::clamp(seconds, kFirstSecond, kLastSecond);
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    // Division rounds toward zero, so times before 1970 need the day moved back: -1 gives day 0
    // and rest -1, corrected to day -1 and rest 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    return DateTime{static_cast<int>(date.year()),
                    static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())),
                    static_cast<int>(rest / 3600),
                    static_cast<int>(rest / 60 % 60),
                    static_cast<int>(rest % 60)};
}

} // namespace engine
