#include "engine/log/CaptureSink.h"

namespace engine::log {

std::vector<LogLine> CaptureSink::lines() {
    std::lock_guard lock(mutex_);
    return lines_;
}

void CaptureSink::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void CaptureSink::sink_it_(const spdlog::details::log_msg& message) {
    // Only two levels exist; anything a library logs as a warning or worse counts as an error.
    const Level level = message.level >= spdlog::level::warn ? Level::Error : Level::Info;
    lines_.push_back({level, std::string(message.payload.data(), message.payload.size())});
}

} // namespace engine::log
