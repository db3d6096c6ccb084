#pragma once

#include "framework/sdk/JavaObject.h"

#include <cstdint>
#include <string>
#include <variant>

namespace PkTools {

// An argument or result of a Java call: null (or void), boolean, int, String or any other object.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::string, JavaObject>;

} // namespace PkTools
