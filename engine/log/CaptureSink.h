#pragma once
// A sink that keeps every line in memory, for LogCapture.
#include "engine/log/LogLine.h"

#include <spdlog/sinks/base_sink.h>

#include <mutex>
#include <vector>

namespace engine::log {

class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogLine> lines();
    void clear();

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}

private:
    std::vector<LogLine> lines_;
};

} // namespace engine::log
