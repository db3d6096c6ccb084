#pragma once

#include "framework/sdk/JavaObject.h"
#include "framework/sdk/JavaValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace PkTools {

// Typed reads of the arguments of a desktop method; a wrong type is logged and read as missing.
class DesktopArgs {
public:
    static std::optional<std::string> text(const std::vector<JavaValue>& args, std::size_t index);
    static std::optional<std::int32_t> integer(const std::vector<JavaValue>& args, std::size_t index);
    // Java null reads as an empty object; a value that is not an object as missing.
    static std::optional<JavaObject> object(const std::vector<JavaValue>& args, std::size_t index);
};

} // namespace PkTools
