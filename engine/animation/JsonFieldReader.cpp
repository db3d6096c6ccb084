/*
 * Fetches typed fields from a JSON object through one shared lookup, member, which tells an absent
 * field from a present one. Absence is an error only for required fields, while a present value of
 * the wrong type is reported even if a fallback exists. The accessors then hand back the fallback
 * or a neutral value, so a caller can go on and collect further errors; the result alone does not
 * show whether reading failed.
 */
#include "engine/animation/JsonFieldReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::animation {

bool JsonFieldReader::object(const nlohmann::json& value, std::string_view what,
                             std::initializer_list<std::string_view> keys) {
    if (!value.is_object()) {
        errors_.general(std::string(what) + " must be an object");
        return false;
    }
    for (const auto& item : value.items()) {
        // An unknown key is reported but does not make the result false, so the caller still reads
        // the known fields.
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
            errors_.field(item.key(), "is not known");
    }
    return true;
}

std::string JsonFieldReader::text(const nlohmann::json& object, std::string_view key,
                                  std::optional<std::string_view> fallback) {
    // Passing no fallback is what makes the field required; the result is then an empty string if
    // it is missing.
    const auto* value = member(object, key, !fallback);
    if (value == nullptr) return std::string(fallback.value_or(""));
    if (!value->is_string()) {
        errors_.field(key, "must be a string");
        return std::string(fallback.value_or(""));
    }
    return value->get<std::string>();
}

float JsonFieldReader::number(const nlohmann::json& object, std::string_view key,
                              std::optional<float> fallback) {
    const auto* value = member(object, key, !fallback);
    if (value == nullptr) return fallback.value_or(0.0F);
    // A non-number becomes NaN, so the one test below rejects wrong types and values outside the
    // float range alike. For example 1e39 is a finite double but exceeds the float maximum of
    // about 3.4e38, and casting it would be undefined.
    const double number = value->is_number() ? value->get<double>() : std::nan("");
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        errors_.field(key, "must be a number");
        return fallback.value_or(0.0F);
    }
    return static_cast<float>(number);
}

bool JsonFieldReader::flag(const nlohmann::json& object, std::string_view key, std::optional<bool> fallback) {
    const auto* value = member(object, key, !fallback);
    if (value == nullptr) return fallback.value_or(false);
    if (!value->is_boolean()) {
        errors_.field(key, "must be true or false");
        return fallback.value_or(false);
    }
    return value->get<bool>();
}

std::optional<int> JsonFieldReader::optionalInteger(const nlohmann::json& object, std::string_view key) {
    const auto* value = member(object, key, false);
    if (value == nullptr) return std::nullopt;
    // Unsigned first: a huge unsigned value would wrap when read as signed.
    const bool fits = value->is_number_unsigned()
                          ? value->get<unsigned long long>() <=
                                static_cast<unsigned long long>(std::numeric_limits<int>::max())
                          : value->is_number_integer() &&
                                value->get<long long>() >= std::numeric_limits<int>::min() &&
                                value->get<long long>() <= std::numeric_limits<int>::max();
    if (!fits) {
        errors_.field(key, "must be a whole number in the int range");
        return std::nullopt;
    }
    return static_cast<int>(value->get<long long>());
}

// The pointer refers into the given object and is valid only as long as that object lives
// unchanged.
const nlohmann::json* JsonFieldReader::array(const nlohmann::json& object, std::string_view key,
                                             bool required) {
    const auto* value = member(object, key, required);
    if (value == nullptr) return nullptr;
    if (!value->is_array()) {
        errors_.field(key, "must be an array");
        return nullptr;
    }
    return value;
}

const nlohmann::json* JsonFieldReader::member(const nlohmann::json& object, std::string_view key,
                                              bool required) {
    // A key holding JSON null counts as found, so it is not "missing" but fails the type check of
    // the accessor.
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required) errors_.field(key, "is missing");
        return nullptr;
    }
    return &*found;
}

} // namespace engine::animation
