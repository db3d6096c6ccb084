/*
 * Holds a UTC instant and derives local time by adding the offset, so changing the offset moves
 * the local reading and leaves UTC alone.
 */
#include "engine/time/FakeClock.h"

#include <algorithm>

namespace engine {

FakeClock::FakeClock(std::chrono::system_clock::time_point utc, std::chrono::minutes utcOffset,
                     DateLocale locale)
    : utc_(utc), utcOffset_(utcOffset), locale_(locale) {}

DateTime FakeClock::localNow() const {
    // Flooring rounds down before 1970 too, where a plain cast would round up.
    const auto local = std::chrono::floor<std::chrono::seconds>(utc_) + utcOffset_;
    return DateTime::fromSeconds(local.time_since_epoch().count());
}

void FakeClock::setLocal(const DateTime& when) {
    // system_clock counts nanoseconds, which covers only about 292 years either side of 1970.
    using Duration = std::chrono::system_clock::duration;
    // One day short of the limit keeps the conversion to the clock's unit from overflowing.
    const auto limit = std::chrono::duration_cast<std::chrono::seconds>(Duration::max()).count() - 86400;
    const std::int64_t seconds =
        std::clamp<std::int64_t>(when.toSeconds() - utcOffset_.count() * 60, -limit, limit);
    utc_ = std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

} // namespace engine
