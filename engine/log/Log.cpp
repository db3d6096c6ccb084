#include "engine/log/Log.h"

#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

void write(spdlog::level::level_enum level, std::string_view text) {
    // The raw pointer is one load; the text is passed through unformatted, so braces in it are safe.
    if (spdlog::logger* logger = spdlog::default_logger_raw())
        logger->log(level, spdlog::string_view_t(text.data(), text.size()));
}

} // namespace

void info(std::string_view text) {
    write(spdlog::level::info, text);
}

void error(std::string_view text) {
    write(spdlog::level::err, text);
}

} // namespace engine::log
