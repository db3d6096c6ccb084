#pragma once
// The device locales whose date and time texts the engine writes and reads back.
namespace engine {

enum class DateLocale {
    ZhCN, // "2024/3/5 8:07:09"
    EnUS, // "3/5/2024 8:07:09 AM"
};

} // namespace engine
