#pragma once
// Unusable files set aside for support: "prefs.json.bad", then "prefs.json.bad.2", ".bad.3" ...
// A copy is never overwritten; past `maxKept` copies the oldest (lowest number) are removed.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AsideCopies {
public:
    static constexpr std::string_view suffix = ".bad";
    static constexpr int maxKept = 5;

    // Renames `file` to the next free name. Returns that path, or empty (with `error`) when
    // the rename failed and `file` is still in place.
    static std::filesystem::path setAside(const std::filesystem::path& file, std::string* error);
    // The copies of `file` there are, newest first.
    static std::vector<std::filesystem::path> list(const std::filesystem::path& file);
};

} // namespace engine
