/*
 * Reads the current time as 100 ns ticks since 1970 and turns it into whole seconds or
 * milliseconds, as a number or as text. Both units share one integer rounding helper, so no
 * precision is lost to floating point.
 */
#include "framework/save/TimeStampTool.h"

#include "engine/time/IClock.h"
#include "framework/core/Services.h"

namespace PkTools {

namespace {

// The unit must be positive. With a unit of 10, 25 gives 2 and 35 gives 4; -25 is first floored to
// -3 with remainder 5, then the tie moves it to the even -2.
std::int64_t divideRoundingHalfToEven(std::int64_t ticks, std::int64_t unit) {
    std::int64_t q = ticks / unit;
    std::int64_t r = ticks % unit;
    if (r < 0) { // floor, so that the remainder is in [0, unit)
        --q;
        r += unit;
    }
    // The test is against 0 because an odd negative quotient leaves -1, not 1.
    if (2 * r > unit || (2 * r == unit && q % 2 != 0)) ++q;
    return q;
}

} // namespace

TimeStampTool::TimeSpan TimeStampTool::GetTimeSpan() {
    const engine::IClock* clock = Services::Current().clock;
    const auto now = clock ? clock->utcNow() : std::chrono::system_clock::now();
    return std::chrono::floor<TimeSpan>(now.time_since_epoch());
}

std::int64_t TimeStampTool::RoundedSeconds(TimeSpan span) {
    return divideRoundingHalfToEven(span.count(), TimeSpan::period::den);
}

std::int64_t TimeStampTool::RoundedMilliseconds(TimeSpan span) {
    return divideRoundingHalfToEven(span.count(), TimeSpan::period::den / 1000);
}

std::int64_t TimeStampTool::GetTimeStampSecond() {
    return RoundedSeconds(GetTimeSpan());
}

std::string TimeStampTool::GetTimeStampSecondString() {
    return std::to_string(GetTimeStampSecond());
}

std::string TimeStampTool::GetTimeStampMS() {
    return std::to_string(RoundedMilliseconds(GetTimeSpan()));
}

} // namespace PkTools
