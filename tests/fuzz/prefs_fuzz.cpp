// Feeds arbitrary stored texts to the preferences store. Loading must never crash, and whatever it
// kept must survive a save and a second load unchanged: the player's settings outlive one quit.
#include "engine/prefs/Preferences.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path storeDir() {
    static const fs::path dir =
        fs::temp_directory_path() / ("eggclimb-prefs-fuzz-" + std::to_string(::getpid()));
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = storeDir();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / engine::Preferences::fileName;
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Preferences first(file);
    first.load();
    if (!first.save()) return 0;
    engine::Preferences second(file);
    if (!second.load()) std::abort();
    if (second.toJson() != first.toJson()) std::abort();
    return 0;
}
