/*
 * Puts an owned resource source behind a singleton that is itself an IResources, so Load<T> works
 * on it.
 */
#pragma once
#include "framework/core/IResources.h"
#include "framework/core/Singleton.h"

#include <memory>

namespace PkTools {

class ResMgr : public Singleton<ResMgr>, public IResources {
public:
    void OnInit() override;
    std::optional<nlohmann::json> LoadJson(std::string_view path) override;

private:
    std::unique_ptr<IResources> _resources;
};

} // namespace PkTools
