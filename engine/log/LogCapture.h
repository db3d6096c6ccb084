#pragma once
// Records every log line while it exists, for tests:
//
//     engine::log::LogCapture capture;
//     runTheThing();
//     EXPECT_TRUE(capture.contains(engine::log::Level::Error, "存档数据或者配置为null"));
//
// While installed, lines go only to the capture (not to the log file). Captures nest;
// each restores the logger that was in place when it was made. Not for use while other
// threads are logging.
#include "engine/log/LogLine.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace engine::log {

class CaptureSink;

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // Lines of that level whose text is exactly `text`.
    std::size_t count(Level level, std::string_view text) const;
    bool contains(Level level, std::string_view text) const { return count(level, text) > 0; }
    void clear();

private:
    std::shared_ptr<CaptureSink> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

} // namespace engine::log
