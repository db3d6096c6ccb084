/*
 * Checks an argument's index and stored type before copying it out, so that a desktop method can
 * refuse a call that does not fit. Each reader names its expected type only for the log line.
 */
#include "framework/sdk/desktop/DesktopArgs.h"

#include "engine/log/Log.h"

namespace PkTools {

namespace {

template <class T>
std::optional<T> read(const std::vector<JavaValue>& args, std::size_t index, const char* kind) {
    if (index < args.size()) {
        // The held type must match exactly; nothing is converted, so a number is not read as a
        // text.
        if (const T* value = std::get_if<T>(&args[index])) return *value;
    }
    engine::log::error("[DesktopSdk] argument {0} is not {1}", index, kind);
    return std::nullopt;
}

} // namespace

std::optional<std::string> DesktopArgs::text(const std::vector<JavaValue>& args, std::size_t index) {
    return read<std::string>(args, index, "a text");
}

std::optional<std::int32_t> DesktopArgs::integer(const std::vector<JavaValue>& args, std::size_t index) {
    return read<std::int32_t>(args, index, "an int");
}

std::optional<JavaObject> DesktopArgs::object(const std::vector<JavaValue>& args, std::size_t index) {
    // Null is handled first because read() would find no JavaObject in it and log an error.
    if (index < args.size() && std::holds_alternative<std::monostate>(args[index])) return JavaObject();
    return read<JavaObject>(args, index, "an object");
}

} // namespace PkTools
