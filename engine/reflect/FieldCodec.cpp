#include "engine/reflect/FieldCodec.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <cstdio>

namespace engine {

bool readVec(const nlohmann::json& j, float* out, int n, std::string& err) {
    if (j.is_object()) {
        const char* keys[] = {"x", "y", "z"};
        for (int i = 0; i < n; ++i)
            if (j.contains(keys[i])) {
                if (!j[keys[i]].is_number()) {
                    err = std::string("\"") + keys[i] + "\" must be a number";
                    return false;
                }
                out[i] = j[keys[i]].get<float>();
            }
        return true;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > static_cast<std::size_t>(n)) {
        err = "expected an array of " + std::to_string(n) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            err = "expected numbers";
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

bool readColor(const nlohmann::json& j, Color& out, std::string& err) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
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
        float v[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                err = "colour components must be numbers in 0..1";
                return false;
            }
            v[i] = j[i].get<float>();
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    err = "expected a colour";
    return false;
}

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

Component* findComponentOf(GameObject& object, bool (*isInstance)(const Component&)) {
    for (const auto& c : object.components())
        if (isInstance(*c)) return c.get();
    return nullptr;
}

} // namespace engine
