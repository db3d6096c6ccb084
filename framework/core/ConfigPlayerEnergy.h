#pragma once
// The numbers of the energy rules.
#include "framework/core/CustomLabelAttribute.h"
#include "framework/core/SingletonConfigAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace PkTools {

class ConfigPlayerEnergy : public SingletonConfigAsset<ConfigPlayerEnergy> {
public:
    static constexpr const char* kClassName = "ConfigPlayerEnergy";
    // Stands in for a recovery interval that is not positive, which the rules cannot use.
    static constexpr std::int32_t kFallbackRecoveryInterval = 600;

    std::int32_t maxEnergy = 0;
    std::int32_t initEnergy = 0;
    std::int32_t recoveryInterval = 0;
    bool offlineSupport = true;

    static std::unique_ptr<ConfigPlayerEnergy> FromJson(const nlohmann::json& json, std::string_view path);
    static const std::map<std::string, CustomLabelAttribute>& Labels();
    static const std::map<std::string, std::string>& Headings();
};

} // namespace PkTools
