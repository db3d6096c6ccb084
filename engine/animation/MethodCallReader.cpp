/*
 * Builds MethodCall values from JSON through the shared JsonFieldReader. readList checks each
 * entry, passes it to readFields and keeps it only if no message was added meanwhile.
 */
#include "engine/animation/MethodCallReader.h"

#include <nlohmann/json.hpp>
#include <spdlog/fmt/fmt.h>

namespace engine::animation {

MethodCall MethodCallReader::readFields(const nlohmann::json& object) {
    MethodCall call;
    call.targetPath = reader_.text(object, "target", "");
    call.method = reader_.text(object, "method");
    call.argument = reader_.optionalInteger(object, "argument");
    // A missing "method" was already reported by text as a required field, so only a present one
    // is checked for being empty.
    if (object.contains("method") && call.method.empty())
        reader_.errors().field("method", "must not be empty");
    return call;
}

std::vector<MethodCall> MethodCallReader::readList(const nlohmann::json& array) {
    std::vector<MethodCall> calls;
    if (!array.is_array()) {
        reader_.errors().general("a click list must be an array");
        return calls;
    }
    for (std::size_t i = 0; i < array.size(); ++i) {
        const auto scope = reader_.errors().scope(fmt::format("call {0}", i));
        // Counted before the object check because that returns true even for unknown keys:
        // {"method": "Shoot", "argumnt": 2} adds a message there and is dropped below.
        const std::size_t before = reader_.errors().messages().size();
        if (!reader_.object(array[i], "a call", {"target", "method", "argument"})) continue;
        MethodCall call = readFields(array[i]);
        if (reader_.errors().messages().size() == before) calls.push_back(std::move(call));
    }
    return calls;
}

} // namespace engine::animation
