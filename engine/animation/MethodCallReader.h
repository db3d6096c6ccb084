#pragma once
#include "engine/animation/JsonFieldReader.h"
#include "engine/animation/MethodCall.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine::animation {

// Reads by-name method bindings: {"target": "Panel/Button", "method": "Shoot", "argument": 2}.
// "target" defaults to "" (the owner), "argument" is optional. Serves animation events and click lists.
class MethodCallReader {
public:
    explicit MethodCallReader(JsonFieldReader& reader) : reader_(reader) {}

    // Reads the binding's fields of an object already checked by the caller (events add "time").
    MethodCall readFields(const nlohmann::json& object);
    // A whole click list: an array of binding objects; broken entries are reported and left out.
    std::vector<MethodCall> readList(const nlohmann::json& array);

private:
    JsonFieldReader& reader_;
};

} // namespace engine::animation
