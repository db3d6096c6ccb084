/*
 * Converts JSON values to plain numbers, vectors, colours and scene objects for the codecs in the
 * header. The readers return false, or null for an object path, and put the reason in `err`.
 * readVec() and readColor() pass their components through readFloat(), so its range check covers
 * them too, and readVec() puts the position or key in front of the message.
 */
#include "engine/reflect/FieldCodec.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <cstdio>

namespace engine {

bool readInt(const nlohmann::json& j, int& out, std::string& err) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    // Unsigned numbers are tested before integers because the library counts them as both; a huge
    // one read as signed could wrap into range.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) {
            err = "integer out of range";
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < lo || v > hi) {
            err = "integer out of range";
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_float()) {
        // Checked as a double: casting an out-of-range double to int is undefined.
        const double v = j.get<double>();
        // A float counts when it has no fraction: 2.0 is read as 2, 2.5 is refused.
        if (!std::isfinite(v) || v != std::trunc(v)) {
            err = "expected an integer";
            return false;
        }
        // A double holds both int limits exactly, so the comparison has no rounding error at the
        // edges.
        if (v < static_cast<double>(lo) || v > static_cast<double>(hi)) {
            err = "integer out of range";
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    err = "expected an integer";
    return false;
}

bool readFloat(const nlohmann::json& j, float& out, std::string& err) {
    if (!j.is_number()) {
        err = "expected a number";
        return false;
    }
    const double v = j.get<double>();
    // The limit is about 3.4e38, so 1e39 is refused here instead of being converted out of range.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        err = "number out of range";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// `out` must hold `n` floats, and `n` may be at most 3, the number of key names. Components the
// JSON leaves out keep what `out` held, so the caller sets the defaults: {"y": 2} over zeros gives
// (0, 2). A failure midway leaves the earlier components written.
bool readVec(const nlohmann::json& j, float* out, int n, std::string& err) {
    if (j.is_object()) {
        const char* keys[] = {"x", "y", "z"};
        for (int i = 0; i < n; ++i)
            if (j.contains(keys[i])) {
                if (!readFloat(j[keys[i]], out[i], err)) {
                    err = std::string("\"") + keys[i] + "\": " + err;
                    return false;
                }
            }
        return true;
    }
    // Two items are enough even when `n` is 3: [1, 2] sets x and y and leaves z alone.
    if (!j.is_array() || j.size() < 2 || j.size() > static_cast<std::size_t>(n)) {
        err = "expected an array of " + std::to_string(n) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!readFloat(j[i], out[i], err)) {
            err = "item " + std::to_string(i) + ": " + err;
            return false;
        }
    }
    return true;
}

bool readColor(const nlohmann::json& j, Color& out, std::string& err) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length separates the two forms, as the first pattern would also match the start of a
        // nine-character text. "#ff8000" gives 255, 128 and 0, so about (1, 0.502, 0), with alpha
        // staying at 255, which is 1.
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
        if (!ok) {
            err = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
            return false;
        }
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // With three items the fourth keeps its 1, so the colour is opaque.
        float v[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!readFloat(j[i], v[i], err)) {
                err = "colour components must be numbers in 0..1";
                return false;
            }
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    err = "expected a colour";
    return false;
}

// Accepts "Canvas/Menu" as well as {"ref": "Canvas/Menu"}. A null result always comes with a
// message in `err`.
GameObject* readObjectPath(const nlohmann::json& j, LoadContext& ctx, std::string& err) {
    std::string path;
    if (j.is_string())
        path = j.get<std::string>();
    else if (j.is_object() && j.contains("ref") && j["ref"].is_string())
        path = j["ref"].get<std::string>();
    else {
        err = "expected an object path";
        return nullptr;
    }
    GameObject* o = ctx.resolvePath(path);
    if (!o) err = "no object at path \"" + path + "\"";
    return o;
}

// The type test comes in as a function pointer, so this loop needs no template and the header can
// do without the full GameObject class.
Component* findComponentOf(GameObject& object, bool (*isInstance)(const Component&)) {
    for (const auto& c : object.components())
        if (isInstance(*c)) return c.get();
    return nullptr;
}

} // namespace engine
