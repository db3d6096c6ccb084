#pragma once
// The device's clock and time zone.
#include "engine/time/IClock.h"

#include <string_view>

namespace engine {

class SystemClock : public IClock {
public:
    explicit SystemClock(DateLocale locale = DateLocale::ZhCN) : locale_(locale) {}
    // From a locale setting such as "en-US"; an unknown name logs a line and keeps zh-CN.
    static DateLocale localeFromSetting(std::string_view name);

    std::chrono::system_clock::time_point utcNow() const override;
    DateTime localNow() const override;
    DateLocale locale() const override { return locale_; }
    void setLocale(DateLocale locale) { locale_ = locale; }

private:
    DateLocale locale_;
};

} // namespace engine
