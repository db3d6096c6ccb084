/*
 * Wraps another sink and decides, under the base class's mutex, whether a line goes on to it or is
 * only counted. Writes and flushes run through one guard that turns an out-of-space failure into
 * the held state; from then on nothing reaches the wrapped sink until release() is called.
 */
#include "engine/log/HoldableFileSink.h"

#include <spdlog/fmt/fmt.h>

#include <cerrno>
#include <cstdio>

namespace engine::log {
namespace {

bool noSpace(int errorNumber) {
    return errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG;
}

// The message only views the text, so the string must outlive the log call; release() keeps it in
// a local.
spdlog::details::log_msg plainLine(const std::string& text) {
    return spdlog::details::log_msg(spdlog::source_loc{}, "eggclimb", spdlog::level::err,
                                    spdlog::string_view_t(text.data(), text.size()));
}

} // namespace

HoldableFileSink::HoldableFileSink(spdlog::sink_ptr file) : file_(std::move(file)) {}

template <class Step> void HoldableFileSink::guarded(Step step) {
    try {
        // Cleared so that an error number left by earlier code cannot pass for this step's
        // failure.
        errno = 0;
        step();
    } catch (const spdlog::spdlog_ex& failure) {
        if (!noSpace(errno)) throw;
        holdLocked(failure.what());
    }
}

void HoldableFileSink::sink_it_(const spdlog::details::log_msg& message) {
    if (held_) {
        ++dropped_;
        return;
    }
    guarded([&] { file_->log(message); });
}

void HoldableFileSink::flush_() {
    if (!held_) guarded([&] { file_->flush(); });
}

void HoldableFileSink::set_pattern_(const std::string& pattern) {
    file_->set_pattern(pattern);
}

void HoldableFileSink::set_formatter_(std::unique_ptr<spdlog::formatter> formatter) {
    file_->set_formatter(std::move(formatter));
}

// The caller already owns mutex_, which is not recursive: sink_it_ and flush_ run with it locked.
void HoldableFileSink::holdLocked(const std::string& reason) {
    if (held_) return;
    held_ = true;
    // The file is what cannot take the line, so stderr is the one place left to say it.
    std::fprintf(stderr, "eggclimb: the log file stops writing (%s)\n", reason.c_str());
}

void HoldableFileSink::hold(const std::string& reason) {
    std::lock_guard lock(mutex_);
    holdLocked(reason);
}

void HoldableFileSink::release() {
    std::lock_guard lock(mutex_);
    if (!held_) return;
    // Cleared before writing, since holdLocked() returns early while held_ is set and could not
    // hold again.
    held_ = false;
    const std::size_t dropped = dropped_;
    dropped_ = 0;
    const std::string line = fmt::format(
        "the log file stopped writing while the disk was full; {0} line(s) were dropped", dropped);
    guarded([&] { file_->log(plainLine(line)); });
}

bool HoldableFileSink::held() {
    std::lock_guard lock(mutex_);
    return held_;
}

} // namespace engine::log
