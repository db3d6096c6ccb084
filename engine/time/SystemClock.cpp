/*
 * Reads the system's time and converts it to local calendar fields; the locale only affects texts.
 */
#include "engine/time/SystemClock.h"

#include "engine/log/Log.h"
#include "engine/time/DateFormat.h"

#include <ctime>

namespace engine {

DateLocale SystemClock::localeFromSetting(std::string_view name) {
    if (const std::optional<DateLocale> locale = DateFormat::localeFromName(name)) return *locale;
    log::error("unknown date locale '{0}', using zh-CN", name);
    return DateLocale::ZhCN;
}

std::chrono::system_clock::time_point SystemClock::utcNow() const {
    return std::chrono::system_clock::now();
}

DateTime SystemClock::localNow() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(utcNow());
    std::tm local{};
    // If the conversion fails, the UTC reading stands in for local time.
    if (!localtime_r(&now, &local)) return DateTime::fromSeconds(static_cast<std::int64_t>(now));
    // tm counts years from 1900 and months from 0. A leap second of 60 becomes 59, since isValid()
    // rejects 60.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec == 60 ? 59 : local.tm_sec};
}

} // namespace engine
