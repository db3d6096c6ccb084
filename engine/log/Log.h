#pragma once
// The game's log: two levels, information and error.
// Patterns use numbered slots ("体力:{0}"), which fmt understands as positional arguments.
#include <spdlog/fmt/fmt.h>

#include <string>
#include <string_view>

namespace engine::log {

void info(std::string_view text);
void error(std::string_view text);

template <class... Args>
void info(fmt::format_string<Args...> pattern, Args&&... args) {
    info(std::string_view(fmt::format(pattern, std::forward<Args>(args)...)));
}

template <class... Args>
void error(fmt::format_string<Args...> pattern, Args&&... args) {
    error(std::string_view(fmt::format(pattern, std::forward<Args>(args)...)));
}

} // namespace engine::log
