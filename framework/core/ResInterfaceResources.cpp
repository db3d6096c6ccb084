#include "framework/core/ResInterfaceResources.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/core/Services.h"

#include <string>

namespace PkTools {

namespace {

bool staysInsideTheFolder(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos;
}

} // namespace

std::optional<nlohmann::json> ResInterfaceResources::LoadJson(std::string_view resourcesPath) {
    if (!staysInsideTheFolder(resourcesPath)) {
        engine::log::error("Resources: \"{0}\" is not a path inside the resource folder", resourcesPath);
        return std::nullopt;
    }
    engine::Engine* e = Services::Current().engine;
    if (!e) return std::nullopt;
    // A missing file is quietly nothing; a broken one gets its error line from the database.
    return e->assets().readJson(std::string(kFolder) + std::string(resourcesPath));
}

} // namespace PkTools
