/*
 * Loads a JSON object into an in-memory map of integers, texts and kept JSON snippets, and writes
 * that map back as a whole. load() parses the file and either fills the map through readEntries()
 * or records why it could not. Getters and setters then touch the map alone, until save() turns it
 * into text with toText(). keepOldFile_ ties the two ends together: it is set when an unusable
 * file stays in place, and save() then refuses to write until another load() clears it.
 */
#include "engine/prefs/Preferences.h"

#include "engine/files/AsideCopies.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileWriter.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <system_error>
#include <type_traits>

namespace engine {
namespace {

using Ordered = nlohmann::ordered_json;

// Far above anything the game stores; a bigger file is not ours.
constexpr std::size_t kMaxStoreBytes = 8 * 1024 * 1024;

// The unsigned case comes first because the library counts unsigned numbers as integers too:
// 2^64-1 read as a signed value would be -1 and pass. 2147483647 fits, 2147483648 does not, and
// 42.0 fails the integer test because it is a float.
bool fitsInt(const Ordered& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// Numbers keep their form: 42.0 stays a float, 2^63 an unsigned integer, -0.0 keeps its sign.
std::string keptText(const Ordered& value) {
    // Indent -1 gives a single line. The replace handler substitutes invalid UTF-8, where the
    // default handler would throw.
    return value.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

std::optional<Ordered> parseStore(const std::string& text) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value. The
    // object test also turns away valid JSON such as [1] or 5.
    Ordered document = Ordered::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    return document;
}

} // namespace

Preferences::Preferences(std::filesystem::path file, FileWriter* writer)
    : file_(std::move(file)), writer_(writer) {}

bool Preferences::load(bool setAsideUnusable) {
    // What an earlier load left goes first: a failed reload must not show old entries, and a store
    // that has become readable must be savable again.
    entries_.clear();
    keepOldFile_ = false;
    loadProblem_.clear();
    std::error_code code;
    // A missing file counts as success. If the check itself fails, `code` is set and the read
    // below decides instead.
    if (!std::filesystem::exists(file_, code) && !code) return true;
    std::string failure;
    const std::optional<std::string> text = AtomicFile::readFile(file_, kMaxStoreBytes, &failure);
    std::optional<Ordered> document;
    if (text) {
        document = parseStore(*text);
        if (!document) {
            // Parsed again only to tell two reasons apart: a cut-off {"a": is not valid JSON,
            // while [1, 2] is valid but not an object.
            const Ordered any = Ordered::parse(*text, nullptr, false);
            failure = any.is_discarded() ? "not valid JSON" : "not a JSON object";
        }
    }
    if (!document) {
        loadProblem_ = failure;
        if (setAsideUnusable) {
            moveAside(failure);
        } else {
            keepOldFile_ = true;
        }
        return false;
    }
    readEntries(*document);
    return true;
}

void Preferences::readEntries(const nlohmann::ordered_json& object) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            entries_.emplace(key, value.get<std::string>());
        } else if (fitsInt(value)) {
            entries_.emplace(key, value.get<int>());
        } else {
            log::info("preferences: entry '{0}' is neither a 32-bit integer nor a text; kept as it is", key);
            // Held as JSON text and parsed again in toText(), so 1.5 or [1, 2] survives a load and
            // save although getInt() and getString() answer with their defaults for it.
            entries_.emplace(key, Kept{keptText(value)});
        }
    }
}

void Preferences::moveAside(const std::string& reason) {
    std::string failure;
    const std::filesystem::path aside = AsideCopies::setAside(file_, &failure);
    // An empty path means the move failed. The file is then still at its old place, so save() has
    // to be blocked.
    if (aside.empty()) {
        keepOldFile_ = true;
        log::error("preferences store {0} is unusable ({1}) and cannot be moved aside ({2}); it will not be "
                   "overwritten",
                   file_.string(), reason, failure);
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
    // The directory may not exist yet, and the write below needs it.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), code);
    if (writer_) {
        // toText() runs here, before the hand-over, so entries changed afterwards wait for the
        // next save().
        writer_->write(file_, toText(), {.flush = true, .doneLine = {}, .failLine = "preferences not saved"});
        return true;
    }
    std::string failure;
    if (!AtomicFile::replaceFile(file_, toText(), true, &failure)) {
        log::error("preferences not saved: {0}", failure);
        return false;
    }
    return true;
}

std::string Preferences::toText() const {
    // Entries are added in the sorted key order of `entries_`, not in the order of the loaded
    // file. The ordered type matters inside kept objects, whose own keys stay in their stored
    // order.
    Ordered object = Ordered::object();
    for (const auto& entry : entries_) {
        const std::string& key = entry.first;
        std::visit(
            [&](const auto& held) {
                // Kept text goes in as a parsed value; assigned directly, [1, 2] would be written
                // as the quoted string "[1, 2]".
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, Kept>)
                    object[key] = Ordered::parse(held.json, nullptr, false);
                else
                    object[key] = held;
            },
            entry.second);
    }
    // Invalid UTF-8 in a text is replaced rather than making the whole write fail.
    return object.dump(2, ' ', false, Ordered::error_handler_t::replace) + "\n";
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    // The transparent std::less<> of the map lets find() take the view without building a
    // std::string.
    const auto found = entries_.find(key);
    if (found == entries_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

void Preferences::setInt(std::string_view key, int value) {
    // This can change the kind of an entry: a text or kept value under the key is replaced by the
    // integer.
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

bool Preferences::holdsText(std::string_view key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() && std::holds_alternative<std::string>(found->second);
}

// Nothing is returned both for an absent key and for an integer or text entry; hasKey() tells
// these apart.
std::optional<std::string> Preferences::keptJson(std::string_view key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    const Kept* kept = std::get_if<Kept>(&found->second);
    return kept ? std::optional<std::string>(kept->json) : std::nullopt;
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
    // Going through toText() shows what save() would write, with replaced UTF-8 included. Only the
    // key order inside kept objects can differ, since this JSON type sorts its keys.
    return nlohmann::json::parse(toText(), nullptr, false);
}

std::optional<std::pair<std::filesystem::path, std::string>>
Preferences::findInAsideCopies(std::string_view key) const {
    // The first copy in list order that holds the key wins. Copies that cannot be read or parsed
    // are passed over, so one damaged copy does not hide the others.
    for (const std::filesystem::path& copy : AsideCopies::list(file_)) {
        const std::optional<std::string> text = AtomicFile::readFile(copy, kMaxStoreBytes, nullptr);
        if (!text) continue;
        const std::optional<Ordered> document = parseStore(*text);
        if (!document) continue;
        const auto found = document->find(std::string(key));
        if (found != document->end()) return std::make_pair(copy, keptText(*found));
    }
    return std::nullopt;
}

} // namespace engine
