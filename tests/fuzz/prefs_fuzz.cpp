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

// Memory-backed when the system has it: the store's writes are flushed to disk.
fs::path scratchBase() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

fs::path storeDir() {
    static const fs::path dir = scratchBase() / ("eggclimb-prefs-fuzz-" + std::to_string(::getpid()));
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    storeDir(); // made before the handler, so it is still there when the handler runs
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(storeDir(), ec);
    });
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
