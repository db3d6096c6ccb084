#pragma once
// Finds the assets folder and the generated sounds for a run.
#include <filesystem>
#include <string>

namespace app {

struct AssetPaths {
    std::filesystem::path assets;
    std::filesystem::path sounds;
};

AssetPaths locateAssets(const std::string& commandLine, const char* argv0);

} // namespace app
