#pragma once
// The game's log: two levels, information and error.
// Patterns use numbered slots ("体力:{0}"), which fmt understands as positional arguments.
#include <spdlog/fmt/fmt.h>

#include <string>
#include <string_view>

namespace engine::log {

void info(std::string_view text);
void error(std::string_view text);

// The game logs several lines every frame: format on the stack, not the heap.
template <class... Args> void info(fmt::format_string<Args...> pattern, Args&&... args) {
    fmt::memory_buffer buffer;
    fmt::format_to(std::back_inserter(buffer), pattern, std::forward<Args>(args)...);
    info(std::string_view(buffer.data(), buffer.size()));
}

template <class... Args> void error(fmt::format_string<Args...> pattern, Args&&... args) {
    fmt::memory_buffer buffer;
    fmt::format_to(std::back_inserter(buffer), pattern, std::forward<Args>(args)...);
    error(std::string_view(buffer.data(), buffer.size()));
}

} // namespace engine::log
