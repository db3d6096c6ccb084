#pragma once
// One line as the log received it, for tests that check what was written.
#include <string>

namespace engine::log {

enum class Level { Info, Error };

struct LogLine {
    Level level = Level::Info;
    std::string text;

    bool operator==(const LogLine&) const = default;
};

} // namespace engine::log
