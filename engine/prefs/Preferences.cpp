#include "engine/prefs/Preferences.h"

#include "engine/files/AtomicFile.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <system_error>

namespace engine {
namespace {

// Far above anything the game stores; a bigger file is not ours.
constexpr std::size_t kMaxStoreBytes = 8 * 1024 * 1024;

bool fitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {}

bool Preferences::load() {
    entries_.clear();
    keepOldFile_ = false;
    std::error_code code;
    if (!std::filesystem::exists(file_, code) && !code) return true;
    std::string failure;
    const std::optional<std::string> text = AtomicFile::readFile(file_, kMaxStoreBytes, &failure);
    if (!text) {
        moveAside(failure);
        return false;
    }
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        moveAside(document.is_discarded() ? "not valid JSON" : "not a JSON object");
        return false;
    }
    readEntries(document);
    return true;
}

void Preferences::readEntries(const nlohmann::json& object) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            entries_.emplace(key, value.get<std::string>());
        } else if (fitsInt(value)) {
            entries_.emplace(key, value.get<int>());
        } else {
            log::error("preferences: entry '{0}' is neither a 32-bit integer nor a text; ignored", key);
        }
    }
}

void Preferences::moveAside(const std::string& reason) {
    std::filesystem::path aside = file_;
    aside += asideSuffix;
    std::error_code code;
    std::filesystem::rename(file_, aside, code);
    if (code) {
        keepOldFile_ = true;
        log::error("preferences store {0} is unusable ({1}) and cannot be moved aside ({2}); it will not be "
                   "overwritten",
                   file_.string(), reason, code.message());
        return;
    }
    log::error("preferences store {0} is unusable ({1}); moved to {2}, starting empty", file_.string(),
               reason, aside.string());
}

bool Preferences::save() {
    if (keepOldFile_) {
        log::error("preferences not saved: {0} could not be moved aside", file_.string());
        return false;
    }
    std::error_code code;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), code);
    // Invalid UTF-8 in a text is replaced rather than making the whole write fail.
    const std::string text = toJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string failure;
    if (!AtomicFile::replaceFile(file_, text, true, &failure)) {
        log::error("preferences not saved: {0}", failure);
        return false;
    }
    return true;
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

void Preferences::setInt(std::string_view key, int value) {
    entries_.insert_or_assign(std::string(key), value);
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), std::string(value));
}

bool Preferences::hasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

bool Preferences::deleteKey(std::string_view key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
}

void Preferences::deleteAll() {
    entries_.clear();
}

nlohmann::json Preferences::toJson() const {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& entry : entries_)
        std::visit([&](const auto& held) { object[entry.first] = held; }, entry.second);
    return object;
}

} // namespace engine
