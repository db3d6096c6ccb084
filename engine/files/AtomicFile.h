#pragma once
// Whole-file writes that never leave a torn file: the bytes go to a temporary file in the
// same directory, which is renamed over the old one only once it is complete.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Replaces `path` with `bytes`. With `flush`, the data reach the disk before the rename.
    // On failure the old file is untouched, no temporary file is left and `error` (if given)
    // says why.
    // `errorNumber` (if given) receives the errno of the failure, 0 on success.
    static bool replaceFile(const std::filesystem::path& path, std::string_view bytes, bool flush,
                            std::string* error, int* errorNumber = nullptr);
    static bool replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            bool flush, std::string* error, int* errorNumber = nullptr);

    // Reads a whole regular file of at most `maxBytes`; nothing when it is missing, not a
    // regular file (a FIFO is never opened for reading), unreadable or larger.
    static std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t maxBytes,
                                               std::string* error);

    // Removes the temporary files that writes killed half-way left in `directory`; returns how many.
    // Only for a directory no other process is writing (see DataLock).
    static int removeLeftovers(const std::filesystem::path& directory);
    // True for a name replaceFile gives its temporary files ("Game.save.tmp.a1B2c3").
    static bool isTemporaryName(std::string_view fileName);
};

} // namespace engine
