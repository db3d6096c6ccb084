#pragma once
// The support commands: prefs, save and check-assets.
#include "app/AssetLocator.h"

#include <filesystem>
#include <string>
#include <vector>

namespace app {

int runPrefs(const std::vector<std::string>& args, const std::filesystem::path& dataDir);
int runSave(const std::vector<std::string>& args);
int runCheckAssets(const AssetPaths& assets);

} // namespace app
