/*
 * Swaps spdlog's default logger for one that feeds an in-memory sink, and puts the old one back on
 * destruction, so nested captures must end in reverse order. Queries work on a copy of the lines.
 */
#include "engine/log/LogCapture.h"

#include "engine/log/CaptureSink.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::log {

// previous_ is read here, before the body replaces the default logger.
LogCapture::LogCapture() : sink_(std::make_shared<CaptureSink>()), previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("eggclimb-capture", sink_);
    logger->set_level(spdlog::level::info);
    spdlog::set_default_logger(std::move(logger));
}

LogCapture::~LogCapture() {
    spdlog::set_default_logger(previous_);
}

std::vector<LogLine> LogCapture::lines() const {
    return sink_->lines();
}

std::size_t LogCapture::count(Level level, std::string_view text) const {
    const std::vector<LogLine> all = sink_->lines();
    return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const LogLine& line) {
        return line.level == level && line.text == text;
    }));
}

void LogCapture::clear() {
    sink_->clear();
}

} // namespace engine::log
