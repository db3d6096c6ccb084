/*
 * Converts JSON members to typed values and collects a text for each one that does not fit. Each
 * read looks the member up, returns silently if it is absent, checks the type and then stores the
 * value, clamped where needed. The problem texts pile up in problems_ until the caller logs or
 * copies them.
 */
#include "framework/core/JsonMembers.h"

#include "engine/log/Log.h"

#include <cmath>
#include <limits>

namespace PkTools {

namespace {

// Returns false, with `out` untouched, when the value is no whole number. A whole number out of
// range still returns true, with the nearest limit in `out` and the flag set.
template <class Int> bool fitsInteger(const nlohmann::json& j, Int& out, bool& clampedToRange) {
    using Limits = std::numeric_limits<Int>;
    clampedToRange = false;
    // Tested first because is_number_integer() is also true for unsigned values, and one above the
    // int64 maximum would not survive the signed read below.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        clampedToRange = v > static_cast<std::uint64_t>(Limits::max());
        out = clampedToRange ? Limits::max() : static_cast<Int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        clampedToRange =
            v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max());
        out = v < static_cast<std::int64_t>(Limits::min())   ? Limits::min()
              : v > static_cast<std::int64_t>(Limits::max()) ? Limits::max()
                                                             : static_cast<Int>(v);
        return true;
    }
    if (j.is_number_float()) {
        // "3.0" is an integer written by a tool that knows only one kind of number.
        const double v = j.get<double>();
        // 3.5 is refused here, not rounded.
        if (!std::isfinite(v) || v != std::trunc(v)) return false;
        // Both bounds are powers of two, so they are exact as doubles.
        const double lo = static_cast<double>(Limits::min());
        // This is one past the maximum, 2147483648 for 32 bits. The 64-bit maximum itself has no
        // exact double, so the test uses >= against this bound: 2147483647.0 fits an int32 and
        // 2147483648.0 is clamped.
        const double pastHi = -lo;
        clampedToRange = v < lo || v >= pastHi;
        out = v < lo ? Limits::min() : v >= pastHi ? Limits::max() : static_cast<Int>(v);
        return true;
    }
    return false;
}

} // namespace

// The object is kept by reference, so it must outlive the reader.
JsonMembers::JsonMembers(const nlohmann::json& object, std::string where)
    : object_(object), where_(std::move(where)) {
    if (!object_.is_object())
        problems_.push_back(where_ + ": expected an object, found " + object_.type_name());
}

// The pointer leads into the caller's JSON. A member that is present with the value null is found
// too, and read() then notes it as a wrong type.
const nlohmann::json* JsonMembers::member(std::string_view key) const {
    if (!object_.is_object()) return nullptr;
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

void JsonMembers::read(std::string_view key, bool& out) {
    const nlohmann::json* j = member(key);
    if (!j) return;
    if (!j->is_boolean()) return wrongType(key, "true or false");
    out = j->get<bool>();
}

void JsonMembers::read(std::string_view key, std::int32_t& out) {
    const nlohmann::json* j = member(key);
    if (!j) return;
    bool wasClamped = false;
    if (!fitsInteger(*j, out, wasClamped)) return wrongType(key, "an integer");
    if (wasClamped) clamped(key);
}

void JsonMembers::read(std::string_view key, std::int64_t& out) {
    const nlohmann::json* j = member(key);
    if (!j) return;
    bool wasClamped = false;
    if (!fitsInteger(*j, out, wasClamped)) return wrongType(key, "an integer");
    if (wasClamped) clamped(key);
}

void JsonMembers::read(std::string_view key, float& out) {
    const nlohmann::json* j = member(key);
    if (!j) return;
    if (!j->is_number()) return wrongType(key, "a number");
    const double v = j->get<double>();
    if (!std::isfinite(v)) return wrongType(key, "a finite number");
    // Below 2^128 - 2^103 a double rounds to a finite float (the shortest text of the largest
    // float, 3.4028235e38, is just above it as a double and must read back).
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    // A value exactly at the limit lies halfway to 2^128 and would round to infinity, hence >=.
    // For example, 1e39 becomes the largest float and -1e39 its negative.
    if (std::fabs(v) >= limit) {
        out = std::copysign(std::numeric_limits<float>::max(), static_cast<float>(v > 0 ? 1 : -1));
        return clamped(key);
    }
    out = static_cast<float>(v);
}

void JsonMembers::read(std::string_view key, std::string& out) {
    const nlohmann::json* j = member(key);
    if (!j) return;
    if (!j->is_string()) return wrongType(key, "a text");
    out = j->get<std::string>();
}

void JsonMembers::addProblem(std::string text) {
    problems_.push_back(std::move(text));
}

// The texts are copied, not moved, so a second call adds them again.
void JsonMembers::appendProblemsTo(std::vector<std::string>& into) const {
    into.insert(into.end(), problems_.begin(), problems_.end());
}

void JsonMembers::logProblems() const {
    for (const std::string& problem : problems_)
        engine::log::error("{0}", problem);
}

// The key must be present, since the member is dereferenced; the read() overloads return earlier
// when it is absent. JSON has one type name for numbers, so 3.5 read as an integer gives "expected
// an integer, found number".
void JsonMembers::wrongType(std::string_view key, const char* expected) {
    problems_.push_back(where_ + "." + std::string(key) + ": expected " + expected + ", found " +
                        member(key)->type_name() + "; left as it was");
}

void JsonMembers::clamped(std::string_view key) {
    problems_.push_back(where_ + "." + std::string(key) + ": out of range, clamped");
}

} // namespace PkTools
