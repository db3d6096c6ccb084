/*
 * Checks the text form of dates in two locales: zh-CN with the year first and a 24-hour clock,
 * en-US with the month first and AM or PM. One table is run in both directions, writing a date and
 * reading the same text back. A second lists texts to be read, with the date or the refusal
 * expected, and random moments cover what the tables leave out.
 */
#include "engine/time/DateFormat.h"

#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace engine {
namespace {

struct FormatCase {
    DateTime when;
    DateLocale locale;
    const char* text;
};

// A test name from a case's locale and text: its letters and digits, each other run as one '_'.
std::string caseName(DateLocale locale, std::string_view text) {
    std::string name = locale == DateLocale::ZhCN ? "Zh_" : "En_";
    // Without this an empty text would be named just "Zh" after the trim below.
    if (text.empty()) return name + "Empty";
    for (char c : text) {
        // isalnum is undefined for a negative char, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (name.back() != '_')
            name += '_';
    }
    // Drops the mark left by trailing punctuation: "2024/3/5 8:" becomes Zh_2024_3_5_8.
    if (name.back() == '_') name.pop_back();
    return name;
}

class DateFormatGeneral : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DateFormatGeneral, WritesShortDateThenLongTimeAndReadsItBack) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(DateFormat::general(c.when, c.locale), c.text);
    EXPECT_EQ(DateFormat::tryParse(c.text, c.locale), c.when);
}

// Month, day and hour carry no leading zero, while the year is padded to four digits, as in 0005.
// In en-US hour 0 is written as 12 AM and hour 12 as 12 PM.
INSTANTIATE_TEST_SUITE_P(
    Locales, DateFormatGeneral,
    ::testing::Values(FormatCase{{2024, 3, 5, 8, 7, 9}, DateLocale::ZhCN, "2024/3/5 8:07:09"},
                      FormatCase{{2024, 12, 31, 23, 59, 59}, DateLocale::ZhCN, "2024/12/31 23:59:59"},
                      FormatCase{{2024, 1, 1, 0, 0, 0}, DateLocale::ZhCN, "2024/1/1 0:00:00"},
                      FormatCase{{5, 1, 1, 0, 0, 0}, DateLocale::ZhCN, "0005/1/1 0:00:00"},
                      FormatCase{{2024, 3, 5, 8, 7, 9}, DateLocale::EnUS, "3/5/2024 8:07:09 AM"},
                      FormatCase{{2024, 3, 5, 20, 7, 9}, DateLocale::EnUS, "3/5/2024 8:07:09 PM"},
                      FormatCase{{2024, 3, 5, 0, 30, 0}, DateLocale::EnUS, "3/5/2024 12:30:00 AM"},
                      FormatCase{{2024, 3, 5, 12, 0, 0}, DateLocale::EnUS, "3/5/2024 12:00:00 PM"},
                      FormatCase{{2024, 2, 29, 11, 59, 59}, DateLocale::EnUS, "2/29/2024 11:59:59 AM"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
        return caseName(info.param.locale, info.param.text);
    });

TEST(DateFormat, ShortDateIsTheDatePartAlone) {
    EXPECT_EQ(DateFormat::shortDate({2024, 3, 5, 23, 0, 0}, DateLocale::ZhCN), "2024/3/5");
    EXPECT_EQ(DateFormat::shortDate({2024, 3, 5, 23, 0, 0}, DateLocale::EnUS), "3/5/2024");
}

TEST(DateFormat, EveryMomentRoundTripsInBothLocales) {
    // A fixed seed makes a failing moment come back on the next run.
    Random random(20240305);
    for (int i = 0; i < 2000; ++i) {
        // The first draw times 8 reaches about 2^33 seconds, some 272 years; the second fills the
        // gaps between multiples of 8. Widening before the product keeps it from overflowing an
        // int.
        const std::int64_t seconds =
            std::int64_t(random.range(0, 1 << 30)) * 8 + random.range(0, 8); // years 1970 to 2242
        const DateTime when = DateTime::fromSeconds(seconds);
        for (DateLocale locale : {DateLocale::ZhCN, DateLocale::EnUS}) {
            ASSERT_EQ(DateFormat::tryParse(DateFormat::general(when, locale), locale), when)
                << DateFormat::general(when, locale);
        }
    }
}

// An empty expected value means the text must be refused.
struct ParseCase {
    const char* text;
    DateLocale locale;
    std::optional<DateTime> expected;
};

class DateFormatParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateFormatParse, AcceptsTheLocalesOwnVariantsOnly) {
    EXPECT_EQ(DateFormat::tryParse(GetParam().text, GetParam().locale), GetParam().expected)
        << GetParam().text;
}

constexpr auto zh = DateLocale::ZhCN;
constexpr auto en = DateLocale::EnUS;
// Seconds are zero so that texts without them, such as "8:07", give the same moment.
const DateTime morning{2024, 3, 5, 8, 7, 0};
const DateTime midnight{2024, 3, 5, 0, 0, 0};

// Leading zeros, extra spaces, missing seconds and a missing time are accepted. In en-US a time
// with no AM or PM is read on the 24-hour clock, so 20:07:00 passes, but with a marker 13 PM and 0
// AM are refused, since the hour then runs from 1 to 12. The other locale's order, impossible
// dates and leftover text are refused too.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateFormatParse,
    ::testing::Values(
        ParseCase{"2024/03/05 08:07:00", zh, morning}, ParseCase{"  2024/3/5   8:07  ", zh, morning},
        ParseCase{"2024/3/5", zh, midnight}, ParseCase{"3/5/2024 8:07 am", en, morning},
        ParseCase{"3/5/2024 08:07:00", en, morning}, ParseCase{"3/5/2024", en, midnight},
        ParseCase{"3/5/2024 20:07:00", en, DateTime{2024, 3, 5, 20, 7, 0}}, ParseCase{"", zh, std::nullopt},
        ParseCase{"yesterday", zh, std::nullopt}, ParseCase{"2023/2/29 1:00:00", zh, std::nullopt},
        ParseCase{"2024/13/1 1:00:00", zh, std::nullopt}, ParseCase{"2024/3/5 24:00:00", zh, std::nullopt},
        ParseCase{"2024/3/5 8:60:00", zh, std::nullopt}, ParseCase{"2024/3/5 8:07:09 PM", zh, std::nullopt},
        ParseCase{"3/5/2024 8:07:09 AM", zh, std::nullopt}, ParseCase{"2024/3/5 8:07:09", en, std::nullopt},
        ParseCase{"3/5/2024 13:00:00 PM", en, std::nullopt},
        ParseCase{"3/5/2024 0:00:00 AM", en, std::nullopt}, ParseCase{"24/3/5 8:07", zh, std::nullopt},
        ParseCase{"2024/3/5 8:07:09 x", zh, std::nullopt}, ParseCase{"2024/3/5 8:", zh, std::nullopt},
        ParseCase{"0000/1/1 0:00:00", zh, std::nullopt}, ParseCase{"99999/1/1 0:00:00", zh, std::nullopt}),
    [](const ::testing::TestParamInfo<ParseCase>& info) {
        return caseName(info.param.locale, info.param.text);
    });

TEST(DateFormat, LocaleNamesFromSettingsAndEnvironment) {
    EXPECT_EQ(DateFormat::localeFromName("zh-CN"), DateLocale::ZhCN);
    // Letter case, an underscore for the hyphen and an encoding suffix make no difference.
    EXPECT_EQ(DateFormat::localeFromName("zh_CN.UTF-8"), DateLocale::ZhCN);
    EXPECT_EQ(DateFormat::localeFromName("en-US"), DateLocale::EnUS);
    EXPECT_EQ(DateFormat::localeFromName("EN_us.utf8"), DateLocale::EnUS);
    EXPECT_EQ(DateFormat::localeFromName("en-GB"), std::nullopt); // day first: not a form we write
    EXPECT_EQ(DateFormat::localeFromName("C"), std::nullopt);
    EXPECT_EQ(DateFormat::localeFromName(""), std::nullopt);
}

} // namespace
} // namespace engine
