#pragma once
// The built-in resource folder: assets/config, read through the engine's asset database.
#include "framework/core/IResources.h"

namespace PkTools {

class ResInterfaceResources : public IResources {
public:
    static constexpr const char* kFolder = "config/";

    // `resourcesPath` is relative to the folder, without extension.
    std::optional<nlohmann::json> LoadJson(std::string_view resourcesPath) override;
};

} // namespace PkTools
