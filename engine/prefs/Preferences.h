#pragma once
// The persistent preferences store: integer and text entries under text keys, kept in
// memory and written to "prefs.json" in the data directory only by save().
//
// An absent key, or a key holding the other kind of entry, reads as the default. Entries of
// other JSON types (true, null, 1.5, 2^31, arrays, objects) are kept as they are and written
// back unchanged. A store that cannot be read or parsed is moved aside as "prefs.json.bad"
// (".bad.2" ... when taken, see AsideCopies) and reads as empty.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class FileWriter;

class Preferences {
public:
    static constexpr const char* fileName = "prefs.json";
    static constexpr const char* asideSuffix = ".bad";

    // Works on `file`; nothing is read until load(). With a `writer`, save() hands the text to
    // its thread and does not wait; without, it writes at once.
    explicit Preferences(std::filesystem::path file, FileWriter* writer = nullptr);

    // Replaces the entries with the stored ones. False when the store was unusable: the entries
    // are then empty and, with `setAsideUnusable`, the file has been moved aside; without it the
    // file stays as it is and save() refuses to replace it (for read-only commands).
    // A missing store is fine.
    bool load(bool setAsideUnusable = true);
    // Why the last load() found the store unusable; empty when it was fine.
    const std::string& loadProblem() const { return loadProblem_; }
    // Writes all entries atomically; false, with an error line, when the disk refused (with a
    // writer: when the store may not be replaced; the write's own outcome comes from the writer).
    bool save();

    int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    // Whether `key` holds a text entry.
    bool holdsText(std::string_view key) const;
    // The JSON text of an entry of another type (kept as stored), or nothing.
    std::optional<std::string> keptJson(std::string_view key) const;
    // False when there was no such key.
    bool deleteKey(std::string_view key);
    void deleteAll();

    // The entries as one JSON object: integers as numbers, texts as strings, kept entries as stored.
    nlohmann::json toJson() const;
    // The text save() writes.
    std::string toText() const;
    const std::filesystem::path& file() const { return file_; }

    // The newest set-aside copy of the store that holds `key`, with the value as JSON text.
    std::optional<std::pair<std::filesystem::path, std::string>>
    findInAsideCopies(std::string_view key) const;

private:
    // An entry of a type the game does not use, as its JSON text.
    struct Kept {
        std::string json;
    };
    using Value = std::variant<int, std::string, Kept>;

    void moveAside(const std::string& reason);
    void readEntries(const nlohmann::ordered_json& object);

    std::filesystem::path file_;
    FileWriter* writer_ = nullptr;
    std::string loadProblem_;
    std::map<std::string, Value, std::less<>> entries_;
    // Set when an unusable store could not be moved aside: saving would destroy it.
    bool keepOldFile_ = false;
};

} // namespace engine
