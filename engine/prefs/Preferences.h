#pragma once
// The persistent preferences store: integer and text entries under text keys, kept in
// memory and written to "prefs.json" in the data directory only by save().
//
// An absent key, or a key holding the other kind of entry, reads as the default.
// A store that cannot be read or parsed is moved aside as "prefs.json.bad" and reads as empty.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Preferences {
public:
    static constexpr const char* fileName = "prefs.json";
    static constexpr const char* asideSuffix = ".bad";

    // Works on `file`; nothing is read until load().
    explicit Preferences(std::filesystem::path file);

    // Replaces the entries with the stored ones. False when the store was unusable
    // (it has then been moved aside and the entries are empty); a missing store is fine.
    bool load();
    // Writes all entries atomically; false, with an error line, when the disk refused.
    bool save();

    int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    // False when there was no such key.
    bool deleteKey(std::string_view key);
    void deleteAll();

    // The entries as one JSON object: integers as numbers, texts as strings.
    nlohmann::json toJson() const;
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, std::string>;

    void moveAside(const std::string& reason);
    void readEntries(const nlohmann::json& object);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> entries_;
    // Set when an unusable store could not be moved aside: saving would destroy it.
    bool keepOldFile_ = false;
};

} // namespace engine
