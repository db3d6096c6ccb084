#pragma once
// A calendar date and time of day, to the second, with no time zone attached: what a
// person reads on the device's clock. Compares chronologically when valid.
#include <compare>
#include <cstdint>

namespace engine {

struct DateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

    // Years 1 to 9999 and a day that exists in its month.
    bool isValid() const;
    // The same wall-clock reading counted as seconds since 1970-01-01 00:00:00.
    std::int64_t toSeconds() const;
    // Inverse of toSeconds(); values outside years 1 to 9999 are clamped to that range.
    static DateTime fromSeconds(std::int64_t seconds);
    static int daysInMonth(int year, int month);
};

} // namespace engine
