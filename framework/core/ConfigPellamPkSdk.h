/*
 * Holds the switch that decides whether ChannelPellam reacts to the Escape key, with the loader
 * and editor texts for it.
 */
#pragma once
// Settings of the channel manager.
#include "framework/core/CustomLabelAttribute.h"
#include "framework/core/SingletonConfigAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace PkTools {

class ConfigPellamPkSdk : public SingletonConfigAsset<ConfigPellamPkSdk> {
public:
    static constexpr const char* kClassName = "ConfigPellamPkSdk";

    bool handleExit = true;

    // The caller owns the result; null means `json` was no object.
    static std::unique_ptr<ConfigPellamPkSdk> FromJson(const nlohmann::json& json, std::string_view path);
    static const std::map<std::string, CustomLabelAttribute>& Labels();
    static const std::map<std::string, std::string>& Headings();
};

} // namespace PkTools
