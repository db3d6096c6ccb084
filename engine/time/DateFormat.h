#pragma once
// Date and time texts in a locale's general form: its short date followed by its long time.
//   zh-CN  "yyyy/M/d H:mm:ss"     2024/3/5 20:07:09
//   en-US  "M/d/yyyy h:mm:ss tt"  3/5/2024 8:07:09 PM
#include "engine/time/DateLocale.h"
#include "engine/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateFormat {
public:
    static std::string general(const DateTime& when, DateLocale locale);
    static std::string shortDate(const DateTime& when, DateLocale locale);
    static std::string longTime(const DateTime& when, DateLocale locale);

    // Reads a text written by general() back. Like the device's own parser it accepts
    // leading zeros, extra spaces, a time without seconds and a date without a time
    // (midnight); en-US also takes a 24-hour time without AM/PM. Nothing when the text is
    // not a real date in that locale's order.
    static std::optional<DateTime> tryParse(std::string_view text, DateLocale locale);

    // "zh-CN", "zh_CN.UTF-8", "en-US", "en" ...; nothing for a locale without its own form here.
    static std::optional<DateLocale> localeFromName(std::string_view name);
};

} // namespace engine
