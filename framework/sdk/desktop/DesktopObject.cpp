/*
 * Keeps a table of method bodies by name and checks name and argument count before running one. A
 * body can therefore index its arguments up to its arity without a size check.
 */
#include "framework/sdk/desktop/DesktopObject.h"

#include "engine/log/Log.h"

namespace PkTools {

DesktopObject::DesktopObject(std::string className) : name(std::move(className)) {}

DesktopObject& DesktopObject::define(std::string method, std::size_t arity, Method body) {
    // Defining a name again replaces its arity and body, so a method cannot be overloaded by
    // argument count.
    methods.insert_or_assign(std::move(method), std::make_pair(arity, std::move(body)));
    return *this;
}

std::optional<JavaValue> DesktopObject::invoke(std::string_view method,
                                               const std::vector<JavaValue>& args) const {
    auto found = methods.find(method);
    if (found == methods.end()) {
        engine::log::error("[DesktopSdk] {0} has no method {1}", name, method);
        return std::nullopt;
    }
    const auto& [arity, body] = found->second;
    if (args.size() != arity) {
        engine::log::error("[DesktopSdk] {0}.{1} takes {2} arguments, got {3}", name, method, arity,
                           args.size());
        return std::nullopt;
    }
    // An empty result here is the body's own refusal, and any logging of it is left to the body.
    return body(args);
}

} // namespace PkTools
