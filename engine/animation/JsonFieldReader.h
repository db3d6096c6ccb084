#pragma once
#include "engine/animation/AssetErrors.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine::animation {

// Typed field access on JSON objects; every problem goes to the asset's errors and a fallback is returned.
// A field without a fallback is required.
class JsonFieldReader {
public:
    explicit JsonFieldReader(AssetErrors& errors) : errors_(errors) {}

    AssetErrors& errors() { return errors_; }

    // False (and reported as `what`) unless value is an object; unknown keys are reported to catch typos.
    bool object(const nlohmann::json& value, std::string_view what,
                std::initializer_list<std::string_view> keys);
    std::string text(const nlohmann::json& object, std::string_view key,
                     std::optional<std::string_view> fallback = std::nullopt);
    float number(const nlohmann::json& object, std::string_view key,
                 std::optional<float> fallback = std::nullopt);
    bool flag(const nlohmann::json& object, std::string_view key,
              std::optional<bool> fallback = std::nullopt);
    std::optional<int> optionalInteger(const nlohmann::json& object, std::string_view key);
    // Null when absent (reported if required) or not an array.
    const nlohmann::json* array(const nlohmann::json& object, std::string_view key, bool required);

private:
    const nlohmann::json* member(const nlohmann::json& object, std::string_view key, bool required);

    AssetErrors& errors_;
};

} // namespace engine::animation
