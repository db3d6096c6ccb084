#include "engine/log/LogSetup.h"

#include "engine/log/HoldableFileSink.h"

#include <spdlog/async.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <system_error>
#include <vector>

namespace engine::log {
namespace {

constexpr const char* kLoggerName = "eggclimb";
constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";
constexpr std::size_t kMinFileBytes = 4 * 1024;
constexpr std::size_t kMaxFiles = 20;

struct FileSinkResult {
    spdlog::sink_ptr sink;
    std::string failure;
};

FileSinkResult makeFileSink(const LogSetup::Settings& settings) {
    std::error_code code;
    std::filesystem::create_directories(settings.dataDir, code);
    const std::filesystem::path path = settings.dataDir / LogSetup::fileName;
    const std::size_t maxBytes = std::max(settings.maxFileBytes, kMinFileBytes);
    const std::size_t maxFiles = std::min(settings.maxFiles, kMaxFiles);
    try {
        // Rotating on open keeps the previous session whole in eggclimb.1.log.
        // The sink below is written by one logger thread; the holdable wrapper does the locking.
        auto file =
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), maxBytes, maxFiles, true);
        return {std::make_shared<HoldableFileSink>(std::move(file)), {}};
    } catch (const spdlog::spdlog_ex& failure) {
        return {nullptr, failure.what()};
    }
}

std::shared_ptr<spdlog::logger> makeLogger(std::vector<spdlog::sink_ptr> sinks,
                                           const LogSetup::Settings& settings) {
    if (!settings.asynchronous)
        return std::make_shared<spdlog::logger>(kLoggerName, sinks.begin(), sinks.end());
    spdlog::init_thread_pool(std::max<std::size_t>(settings.queueLines, 64), 1);
    return std::make_shared<spdlog::async_logger>(kLoggerName, sinks.begin(), sinks.end(),
                                                  spdlog::thread_pool(),
                                                  spdlog::async_overflow_policy::overrun_oldest);
}

void install(std::shared_ptr<spdlog::logger> logger) {
    logger->set_pattern(kPattern);
    logger->set_level(spdlog::level::info);
    // An error line is often the last thing before a crash, so it must not wait in a buffer.
    logger->flush_on(spdlog::level::err);
    spdlog::set_default_logger(std::move(logger));
}

HoldableFileSink* holdableSink() {
    spdlog::logger* logger = spdlog::default_logger_raw();
    if (!logger) return nullptr;
    for (const spdlog::sink_ptr& sink : logger->sinks())
        if (auto* holdable = dynamic_cast<HoldableFileSink*>(sink.get())) return holdable;
    return nullptr;
}

} // namespace

void LogSetup::holdFile(const std::string& reason) {
    if (HoldableFileSink* sink = holdableSink()) sink->hold(reason);
}

void LogSetup::resumeFile() {
    if (HoldableFileSink* sink = holdableSink()) sink->release();
}

bool LogSetup::fileHeld() {
    HoldableFileSink* sink = holdableSink();
    return sink && sink->held();
}

bool LogSetup::configure(const std::filesystem::path& dataDir, bool toStderr) {
    Settings settings;
    settings.dataDir = dataDir;
    settings.toStderr = toStderr;
    return configure(settings);
}

bool LogSetup::configure(const Settings& settings) {
    // Held until the new logger is in place (see shutdown()).
    const std::shared_ptr<spdlog::logger> previous = spdlog::default_logger();
    std::vector<spdlog::sink_ptr> sinks;
    std::string failure;
    if (!settings.dataDir.empty()) {
        FileSinkResult file = makeFileSink(settings);
        if (file.sink) sinks.push_back(std::move(file.sink));
        failure = std::move(file.failure);
    }
    if (settings.toStderr || sinks.empty())
        sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    install(makeLogger(std::move(sinks), settings));
    spdlog::flush_every(std::chrono::seconds(1));
    if (!failure.empty()) {
        spdlog::default_logger_raw()->error("cannot open the log file, logging to stderr: {}", failure);
        return false;
    }
    return true;
}

void LogSetup::flush() {
    if (spdlog::logger* logger = spdlog::default_logger_raw()) logger->flush();
}

void LogSetup::shutdown() {
    // Held until the worker has stopped, so the old logger dies on this thread, not on the worker.
    const std::shared_ptr<spdlog::logger> previous = spdlog::default_logger();
    if (previous) previous->flush();
    install(std::make_shared<spdlog::logger>(kLoggerName, std::make_shared<spdlog::sinks::stderr_sink_mt>()));
    // Dropping the pool joins its worker, which first writes out what is still queued.
    spdlog::details::registry::instance().set_tp(nullptr);
}

} // namespace engine::log
