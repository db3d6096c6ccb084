#include "game/save/Savesystem.h"

#include "engine/core/Engine.h"
#include "engine/files/AtomicFile.h"
#include "engine/log/Log.h"
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"
#include "game/save/SaveData.h"

#include <filesystem>
#include <system_error>

namespace game {

std::string Savesystem::savePath(const engine::Engine& engine) {
    const std::filesystem::path& directory = engine.persistentDataPath();
    if (directory.empty()) return {};
    return directory.string() + std::string(fileName);
}

bool Savesystem::fileExists(const std::string& path) {
    std::error_code code;
    return !path.empty() && std::filesystem::exists(path, code);
}

bool Savesystem::savePlayer(const SaveData& save, bool flush) {
    const std::string path = savePath(save.engine());
    if (path.empty()) {
        engine::log::info("No data directory: the save file is not written");
        return true;
    }
    if (!writePlayer(path, makePlayerData(save), flush)) return false;
    engine::log::info("Save File Created in " + path);
    return true;
}

bool Savesystem::writePlayer(const std::string& path, const PlayerData& data, bool flush) {
    // A data directory removed while the game runs comes back rather than losing every later save.
    const std::filesystem::path directory = std::filesystem::path(path).parent_path();
    std::error_code code;
    if (!directory.empty() && !std::filesystem::is_directory(directory, code))
        std::filesystem::create_directories(directory, code);
    std::string error;
    if (engine::AtomicFile::replaceFile(path, encodePlayerData(data), flush, &error)) return true;
    engine::log::error("Save file could not be written to " + path + ": " + error);
    return false;
}

std::optional<PlayerData> Savesystem::LoadPlayer(const engine::Engine& engine) {
    const std::string path = savePath(engine);
    if (!fileExists(path)) {
        engine::log::error("Save file not found in " + path);
        return std::nullopt;
    }
    std::string error;
    const std::optional<std::string> bytes = engine::AtomicFile::readFile(path, maxFileSize, &error);
    if (!bytes) {
        engine::log::error("Save file " + path + " could not be read: " + error);
        return std::nullopt;
    }
    return decodePlayerData(*bytes);
}

// An earlier unreadable file already set aside is kept too: the first free name is taken.
std::string Savesystem::moveAside(const std::string& path) {
    std::string aside = path + std::string(asideSuffix);
    for (int n = 2; n <= maxAsideFiles && fileExists(aside); ++n)
        aside = path + std::string(asideSuffix) + "." + std::to_string(n);
    std::error_code code;
    std::filesystem::rename(path, aside, code);
    if (!code) return aside;
    engine::log::error("Save file " + path + " could not be moved aside to " + aside + ": " + code.message());
    return {};
}

} // namespace game
