#pragma once
// A clock for tests: it stands still until set or advanced. Local time is UTC plus a
// fixed offset.
#include "engine/time/IClock.h"

namespace engine {

class FakeClock : public IClock {
public:
    explicit FakeClock(std::chrono::system_clock::time_point utc = {},
                       std::chrono::minutes utcOffset = std::chrono::minutes(0),
                       DateLocale locale = DateLocale::ZhCN);

    std::chrono::system_clock::time_point utcNow() const override { return utc_; }
    DateTime localNow() const override;
    DateLocale locale() const override { return locale_; }

    void setUtc(std::chrono::system_clock::time_point utc) { utc_ = utc; }
    // Moves the clock so that localNow() reads `when`.
    void setLocal(const DateTime& when);
    void advance(std::chrono::system_clock::duration by) { utc_ += by; }
    void setUtcOffset(std::chrono::minutes offset) { utcOffset_ = offset; }
    void setLocale(DateLocale locale) { locale_ = locale; }

private:
    std::chrono::system_clock::time_point utc_;
    std::chrono::minutes utcOffset_;
    DateLocale locale_;
};

} // namespace engine
