/*
 * Passes JSON requests to the source created in OnInit; before that, a load yields nothing.
 */
#include "framework/core/ResMgr.h"

#include "framework/core/ResInterfaceResources.h"

namespace PkTools {

void ResMgr::OnInit() {
    _resources = std::make_unique<ResInterfaceResources>();
}

std::optional<nlohmann::json> ResMgr::LoadJson(std::string_view path) {
    return _resources ? _resources->LoadJson(path) : std::nullopt;
}

} // namespace PkTools
