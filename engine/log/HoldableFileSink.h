#pragma once
// The log file's sink, which can be held: while held, lines are counted and dropped, so that a
// full disk keeps what space is left for the saves. It holds itself when the file cannot be
// written for lack of space, and says so once on stderr; released, it first writes how many
// lines were dropped.
#include <spdlog/sinks/base_sink.h>

#include <cstddef>
#include <mutex>
#include <string>

namespace engine::log {

class HoldableFileSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit HoldableFileSink(spdlog::sink_ptr file);

    void hold(const std::string& reason);
    void release();
    bool held();

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override;
    // The file formats its own lines.
    void set_pattern_(const std::string& pattern) override;
    void set_formatter_(std::unique_ptr<spdlog::formatter> formatter) override;

private:
    void holdLocked(const std::string& reason);
    // Runs `step` on the file; a failure for lack of space holds the sink instead of throwing.
    template <class Step> void guarded(Step step);

    spdlog::sink_ptr file_;
    bool held_ = false;
    std::size_t dropped_ = 0;
};

} // namespace engine::log
