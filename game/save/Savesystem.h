#pragma once
// The two file operations on the game's save file, "Game.save" in the persistent data directory.
// Writes replace the file in one step, so a failed save leaves the previous one as it was.
#include "game/save/PlayerData.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

class SaveData;

class Savesystem {
public:
    static constexpr std::string_view fileName = "/Game.save";
    static constexpr std::string_view asideSuffix = ".bad";
    // Real save files are a few hundred bytes; anything far larger is not one.
    static constexpr std::size_t maxFileSize = 64 * 1024;
    static constexpr int maxAsideFiles = 9;

    // The data directory followed by "/Game.save"; empty when the engine stores nothing.
    static std::string savePath(const engine::Engine& engine);
    static bool fileExists(const std::string& path);

    // Writes the record built from `save`. False, with an error line, when the file could not
    // be written; the old file is then untouched. `flush` false skips the disk flush (benchmarks).
    static bool savePlayer(const SaveData& save, bool flush = true);
    // The record in the save file, or none: missing (error line), unreadable or not a PlayerData.
    static std::optional<PlayerData> LoadPlayer(const engine::Engine& engine);
    // Renames an unreadable save file to the same name plus ".bad" (".bad.2" ... when taken);
    // returns that path, or empty (with an error line) when the rename failed.
    static std::string moveAside(const std::string& path);

private:
    static bool writePlayer(const std::string& path, const PlayerData& data, bool flush);
};

} // namespace game
