/*
 * Passes date texts on to DateFormat with the locale() of the concrete clock, asked again on each
 * call so that a change applies at once.
 */
#include "engine/time/IClock.h"

#include "engine/time/DateFormat.h"

namespace engine {

std::string IClock::formatLocal(const DateTime& when) const {
    return DateFormat::general(when, locale());
}

std::string IClock::formatShortDate(const DateTime& when) const {
    return DateFormat::shortDate(when, locale());
}

std::optional<DateTime> IClock::tryParse(std::string_view text) const {
    return DateFormat::tryParse(text, locale());
}

} // namespace engine
