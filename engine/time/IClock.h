#pragma once
// The wall clock and the device locale's date texts. Game code asks an IClock rather than
// the system, so that tests can drive time with FakeClock.
#include "engine/time/DateLocale.h"
#include "engine/time/DateTime.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;

    virtual std::chrono::system_clock::time_point utcNow() const = 0;
    virtual DateTime localNow() const = 0;
    virtual DateLocale locale() const = 0;

    // Short date followed by long time, in locale().
    std::string formatLocal(const DateTime& when) const;
    std::string formatShortDate(const DateTime& when) const;
    std::optional<DateTime> tryParse(std::string_view text) const;
};

} // namespace engine
