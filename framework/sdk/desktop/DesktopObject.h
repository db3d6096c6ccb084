#pragma once

#include "framework/sdk/JavaHandle.h"
#include "framework/sdk/JavaValue.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace PkTools {

// An object of the desktop SDK that answers Java method calls by name. Its methods are defined while
// it is built and never change afterwards, so any thread may call it.
class DesktopObject final : public JavaHandle {
public:
    // A method body returns its result (std::monostate for void) or nothing when it refuses the call.
    using Method = std::function<std::optional<JavaValue>(const std::vector<JavaValue>& args)>;

    explicit DesktopObject(std::string className);

    DesktopObject& define(std::string method, std::size_t arity, Method body);
    std::optional<JavaValue> invoke(std::string_view method, const std::vector<JavaValue>& args) const;

    const std::string& className() const { return name; }

private:
    std::string name;
    std::map<std::string, std::pair<std::size_t, Method>, std::less<>> methods;
};

} // namespace PkTools
