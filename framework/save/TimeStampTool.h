#pragma once
// Wall-clock time stamps: the span from 1970-01-01 00:00:00 UTC to now, read from the
// installed clock (the system clock when none is installed).
#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace PkTools {

class TimeStampTool {
public:
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>; // 100 ns ticks

    static std::int64_t GetTimeStampSecond();
    static std::string GetTimeStampSecondString();
    static TimeSpan GetTimeSpan();
    static std::string GetTimeStampMS();

    // Whole seconds or milliseconds of `span`, to the nearest, ties to the even neighbour.
    static std::int64_t RoundedSeconds(TimeSpan span);
    static std::int64_t RoundedMilliseconds(TimeSpan span);
};

} // namespace PkTools
