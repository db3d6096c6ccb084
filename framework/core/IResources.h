#pragma once
// Where assets come from. Load<T> reads the JSON asset under `path` and builds a T with
// its static FromJson(json, path); nothing when the asset is missing or unusable.
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string_view>

namespace PkTools {

class IResources {
public:
    virtual ~IResources() = default;

    virtual std::optional<nlohmann::json> LoadJson(std::string_view path) = 0;

    template <class T> std::unique_ptr<T> Load(std::string_view path) {
        std::optional<nlohmann::json> json = LoadJson(path);
        if (!json) return nullptr;
        return T::FromJson(*json, path);
    }
};

} // namespace PkTools
