/*
 * Writes dates and times in a locale's form and reads them back. tryParse() works on a view of the
 * text that shrinks from the front: each reader takes what it recognises and leaves the rest to
 * the next, so the order of the calls is the grammar. The readers check digits and separators,
 * while the date as a whole is checked once at the end by isValid(). A failed reader may have
 * taken part of the text already, which is why tryParse() gives up at the first failure.
 */
#include "engine/time/DateFormat.h"

#include <spdlog/fmt/fmt.h>

#include <cctype>

namespace engine {
namespace {

void skipSpaces(std::string_view& rest) {
    // The cast matters: isspace is undefined for negative char values, which bytes above 127 can
    // be.
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
        rest.remove_prefix(1);
}

// Reads minDigits..maxDigits decimal digits.
std::optional<int> readNumber(std::string_view& rest, std::size_t minDigits, std::size_t maxDigits) {
    // Digits beyond maxDigits stay in the text: "123" read with a maximum of 2 gives 12 and leaves
    // "3", which then fails as a separator. Callers ask for at most 4 digits, so value cannot
    // overflow.
    std::size_t length = 0;
    int value = 0;
    while (length < rest.size() && length < maxDigits &&
           std::isdigit(static_cast<unsigned char>(rest[length]))) {
        value = value * 10 + (rest[length] - '0');
        ++length;
    }
    if (length < minDigits) return std::nullopt;
    rest.remove_prefix(length);
    return value;
}

bool readChar(std::string_view& rest, char expected) {
    if (rest.empty() || rest.front() != expected) return false;
    rest.remove_prefix(1);
    return true;
}

// Only the text is upper-cased, so word must be given in capitals. Nothing is consumed unless the
// whole word matches.
bool readWordIgnoringCase(std::string_view& rest, std::string_view word) {
    if (rest.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(rest[i])) != word[i]) return false;
    rest.remove_prefix(word.size());
    return true;
}

bool readDate(std::string_view& rest, DateLocale locale, DateTime& when) {
    // The year needs exactly four digits in either order. "2024/3/5" is year, month, day for
    // zh-CN; "3/5/2024" is month, day, year for en-US.
    const bool yearFirst = locale == DateLocale::ZhCN;
    const std::optional<int> first = readNumber(rest, yearFirst ? 4 : 1, yearFirst ? 4 : 2);
    if (!first || !readChar(rest, '/')) return false;
    const std::optional<int> second = readNumber(rest, 1, 2);
    if (!second || !readChar(rest, '/')) return false;
    const std::optional<int> third = readNumber(rest, yearFirst ? 1 : 4, yearFirst ? 2 : 4);
    if (!third) return false;
    when.year = yearFirst ? *first : *third;
    when.month = yearFirst ? *second : *first;
    when.day = yearFirst ? *third : *second;
    return true;
}

// 0 for none, else 1 for AM and 2 for PM.
int readDesignator(std::string_view& rest) {
    if (readWordIgnoringCase(rest, "AM")) return 1;
    if (readWordIgnoringCase(rest, "PM")) return 2;
    return 0;
}

bool applyDesignator(int designator, DateTime& when) {
    if (designator == 0) return true;
    // A 12-hour clock has no hour 0 or 13. The remainder turns 12 into 0 before the half day is
    // added: 12 AM is 0, 12 PM is 12 and 8 PM is 20.
    if (when.hour < 1 || when.hour > 12) return false;
    when.hour = when.hour % 12 + (designator == 2 ? 12 : 0);
    return true;
}

bool readTime(std::string_view& rest, DateLocale locale, DateTime& when) {
    const std::optional<int> hour = readNumber(rest, 1, 2);
    if (!hour || !readChar(rest, ':')) return false;
    const std::optional<int> minute = readNumber(rest, 1, 2);
    if (!minute) return false;
    std::optional<int> second = 0;
    // Without a second colon the seconds stay 0, but a colon with no digits after it fails.
    if (readChar(rest, ':') && !(second = readNumber(rest, 1, 2))) return false;
    when.hour = *hour;
    when.minute = *minute;
    when.second = *second;
    skipSpaces(rest);
    // For zh-CN a trailing "PM" is left unread, and tryParse() then rejects the text for it.
    return locale != DateLocale::EnUS || applyDesignator(readDesignator(rest), when);
}

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

} // namespace

std::string DateFormat::general(const DateTime& when, DateLocale locale) {
    return shortDate(when, locale) + " " + longTime(when, locale);
}

std::string DateFormat::shortDate(const DateTime& when, DateLocale locale) {
    // The year is padded to four digits because readDate() accepts no fewer.
    if (locale == DateLocale::EnUS) return fmt::format("{}/{}/{:04}", when.month, when.day, when.year);
    return fmt::format("{:04}/{}/{}", when.year, when.month, when.day);
}

std::string DateFormat::longTime(const DateTime& when, DateLocale locale) {
    if (locale == DateLocale::EnUS) {
        // Hours 0 and 12 both show as 12, and 20 shows as 8.
        const int hour12 = when.hour % 12 == 0 ? 12 : when.hour % 12;
        return fmt::format("{}:{:02}:{:02} {}", hour12, when.minute, when.second,
                           when.hour < 12 ? "AM" : "PM");
    }
    return fmt::format("{}:{:02}:{:02}", when.hour, when.minute, when.second);
}

std::optional<DateTime> DateFormat::tryParse(std::string_view text, DateLocale locale) {
    DateTime when{};
    skipSpaces(text);
    if (!readDate(text, locale, when)) return std::nullopt;
    skipSpaces(text);
    if (!text.empty() && !readTime(text, locale, when)) return std::nullopt;
    skipSpaces(text);
    if (!text.empty() || !when.isValid()) return std::nullopt;
    return when;
}

std::optional<DateLocale> DateFormat::localeFromName(std::string_view name) {
    // Drops an encoding suffix: "zh_CN.UTF-8" becomes "zh_cn". A name without a dot is kept whole.
    const std::string lower = lowerCased(name.substr(0, name.find('.')));
    // Any region of zh is accepted, but en only alone or with US, so "en-GB" gives nothing.
    if (lower == "zh" || lower.starts_with("zh-") || lower.starts_with("zh_")) return DateLocale::ZhCN;
    if (lower == "en" || lower == "en-us" || lower == "en_us") return DateLocale::EnUS;
    return std::nullopt;
}

} // namespace engine
