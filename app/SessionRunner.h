#pragma once
#include "app/AppOptions.h"
#include "app/AssetLocator.h"

#include <filesystem>

namespace app {

// Runs one game session, in a window or headless; returns the process exit code.
int runSession(const AppOptions& options, const AssetPaths& assets, const std::filesystem::path& dataDir);

} // namespace app
