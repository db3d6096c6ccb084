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
    static bool replaceFile(const std::filesystem::path& path, std::string_view bytes, bool flush,
                            std::string* error);
    static bool replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            bool flush, std::string* error);

    // Reads a whole regular file of at most `maxBytes`; nothing when it is missing,
    // unreadable or larger.
    static std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t maxBytes,
                                               std::string* error);
};

} // namespace engine
