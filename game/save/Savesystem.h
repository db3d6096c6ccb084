#pragma once
// The two file operations on the game's save file, "Game.save" in the persistent data directory.
// Writes replace the file in one step, so a failed save leaves the previous one as it was.
#include "game/save/PlayerData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class FileWriter;
} // namespace engine

namespace game {

class SaveData;

class Savesystem {
public:
    static constexpr std::string_view fileName = "/Game.save";
    // Real save files are a few hundred bytes; anything far larger is not one.
    static constexpr std::size_t maxFileSize = 64 * 1024;

    // The data directory followed by "/Game.save"; empty when the engine stores nothing.
    static std::string savePath(const engine::Engine& engine);
    static bool fileExists(const std::string& path);

    // Hands the record built from `save` to the engine's writer thread and returns the write's
    // ticket (0: nothing to write). The writer logs "Save File Created in " and the path once the
    // file is written, or an error line; a failed write leaves the old file untouched.
    // `flush` false skips the disk flush (benchmarks).
    static std::uint64_t savePlayer(SaveData& save, bool flush = true);
    // Whether the writer has reported that the write of `ticket` (or a newer one) failed.
    static bool lastWriteFailed(engine::Engine& engine, std::uint64_t ticket);
    // The record in the save file, or none: missing (error line), unreadable or not a PlayerData.
    static std::optional<PlayerData> LoadPlayer(const engine::Engine& engine);
    // Renames an unreadable save file to the same name plus ".bad" (".bad.2" ... when taken, the
    // oldest dropped past a few); returns that path, or empty (with an error line) when it failed.
    static std::string moveAside(const std::string& path);

private:
    static std::uint64_t writePlayer(engine::FileWriter& files, const std::string& path,
                                     const PlayerData& data, bool flush);
};

} // namespace game
