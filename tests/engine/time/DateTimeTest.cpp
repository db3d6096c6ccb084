/*
 * Checks calendar dates against counts of seconds from the start of 1970, along with the limits of
 * year 1 and year 9999, the leap year rules and ordering.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTime, SecondsConvertBothWays) {
    EXPECT_EQ(DateTime::fromSeconds(0), (DateTime{1970, 1, 1, 0, 0, 0}));
    // Before 1970 the division must round down, not towards zero, to land on the previous day.
    EXPECT_EQ(DateTime::fromSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
    EXPECT_EQ(DateTime::fromSeconds(951782400), (DateTime{2000, 2, 29, 0, 0, 0}));
    // The outer two values are the first and last seconds of the supported years.
    for (std::int64_t s : {std::int64_t(-62135596800), std::int64_t(-1), std::int64_t(0),
                           std::int64_t(1709626029), std::int64_t(253402300799)})
        EXPECT_EQ(DateTime::fromSeconds(s).toSeconds(), s);
}

TEST(DateTime, HostileSecondsAreClampedToYearsOneTo9999) {
    EXPECT_EQ(DateTime::fromSeconds(INT64_MAX), (DateTime{9999, 12, 31, 23, 59, 59}));
    EXPECT_EQ(DateTime::fromSeconds(INT64_MIN), (DateTime{1, 1, 1, 0, 0, 0}));
}

TEST(DateTime, ValidityFollowsTheCalendar) {
    EXPECT_TRUE((DateTime{2024, 2, 29, 0, 0, 0}.isValid()));
    EXPECT_FALSE((DateTime{2023, 2, 29, 0, 0, 0}.isValid()));
    // Century years are leap years just when 400 divides them: 1900 is not, 2000 is.
    EXPECT_FALSE((DateTime{1900, 2, 29, 0, 0, 0}.isValid()));
    EXPECT_TRUE((DateTime{2000, 2, 29, 0, 0, 0}.isValid()));
    EXPECT_FALSE((DateTime{2024, 4, 31, 0, 0, 0}.isValid()));
    EXPECT_FALSE((DateTime{2024, 1, 1, 0, 0, 60}.isValid()));
    EXPECT_FALSE((DateTime{0, 1, 1, 0, 0, 0}.isValid()));
}

TEST(DateTime, OrderIsChronological) {
    const DateTime release{2024, 3, 5, 8, 0, 0};
    EXPECT_LT((DateTime{2024, 3, 5, 7, 59, 59}), release);
    EXPECT_GT((DateTime{2024, 3, 5, 8, 0, 1}), release);
    EXPECT_LT((DateTime{2023, 12, 31, 23, 0, 0}), release);
}

} // namespace
} // namespace engine
