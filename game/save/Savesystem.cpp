/*
 * Builds the save path, encodes the player record and queues it on the engine's file writer, and
 * reads and decodes it again. The path string ties these steps together: the writer's outcomes are
 * looked up under the same string the write was queued with. A write is only queued here, so its
 * result has to be asked for later with the ticket. An empty path means no storage and leads to
 * ticket 0 on saving and to no record on loading.
 */
#include "game/save/Savesystem.h"

#include "engine/core/Engine.h"
#include "engine/files/AsideCopies.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileWriter.h"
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
    // Joined as text because fileName starts with a slash: the path operator / would take it as a
    // rooted path and drop the directory.
    return directory.string() + std::string(fileName);
}

bool Savesystem::fileExists(const std::string& path) {
    std::error_code code;
    // The error_code overload keeps a failing lookup from throwing; it then counts as no file.
    return !path.empty() && std::filesystem::exists(path, code);
}

std::uint64_t Savesystem::savePlayer(SaveData& save, bool flush) {
    const std::string path = savePath(save.engine());
    if (path.empty()) {
        engine::log::info("No data directory: the save file is not written");
        return 0;
    }
    return writePlayer(save.engine().files(), path, makePlayerData(save), flush);
}

std::uint64_t Savesystem::writePlayer(engine::FileWriter& files, const std::string& path,
                                      const PlayerData& data, bool flush) {
    // A data directory removed while the game runs comes back rather than losing every later save.
    const std::filesystem::path directory = std::filesystem::path(path).parent_path();
    std::error_code code;
    // A bare file name has no parent and skips this. Errors do not throw here; the write below
    // reports its own result.
    if (!directory.empty() && !std::filesystem::is_directory(directory, code))
        std::filesystem::create_directories(directory, code);
    return files.write(path, encodePlayerData(data),
                       {.flush = flush,
                        .doneLine = "Save File Created in " + path,
                        .failLine = "Save file could not be written to " + path});
}

bool Savesystem::lastWriteFailed(engine::Engine& engine, std::uint64_t ticket) {
    const engine::FileWriter::Outcome* outcome = engine.files().outcome(savePath(engine));
    // With ticket 5, a failed outcome numbered 4 says nothing yet, while a failed 5 or 6 gives
    // true. A successful 6 gives false even if 5 failed, as newer data is on disk.
    return ticket != 0 && outcome && outcome->ticket >= ticket && !outcome->ok;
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
    // A decode failure also returns none, so callers need fileExists to tell a missing file from a
    // bad one.
    return decodePlayerData(*bytes);
}

// An earlier unreadable file already set aside is kept too: the copy gets its own name.
std::string Savesystem::moveAside(const std::string& path) {
    std::string error;
    const std::filesystem::path aside = engine::AsideCopies::setAside(path, &error);
    if (!aside.empty()) return aside.string();
    engine::log::error("Save file " + path + " could not be moved aside: " + error);
    return {};
}

} // namespace game
