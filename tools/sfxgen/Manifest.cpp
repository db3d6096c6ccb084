/*
 * Turns the manifest's JSON text into a list of entries, all or nothing: one malformed entry
 * rejects the whole manifest. Loading a file only reads its text and hands it to the parser, so
 * both report failure as an empty optional.
 */
#include "Manifest.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sfxgen {
namespace {

std::optional<ManifestEntry> entryOf(const std::string& id, const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto file = value.find("file");
    const auto loop = value.find("loop");
    const auto volume = value.find("volume");
    // Each lookup is compared with end() before its type is read, because end() must not be
    // dereferenced.
    if (file == value.end() || !file->is_string()) return std::nullopt;
    if (loop == value.end() || !loop->is_boolean()) return std::nullopt;
    if (volume == value.end() || !volume->is_number()) return std::nullopt;
    return ManifestEntry{id, file->get<std::string>(), loop->get<bool>(), volume->get<float>()};
}

} // namespace

std::optional<std::vector<ManifestEntry>> Manifest::parse(const std::string& text) {
    // The false argument turns exceptions off, so bad syntax comes back as a discarded value.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    const auto sounds = json.find("sounds");
    if (sounds == json.end() || !sounds->is_object()) return std::nullopt;
    std::vector<ManifestEntry> entries;
    // This JSON type keeps its keys sorted, so entries come out in id order, not in file order.
    for (const auto& [id, value] : sounds->items()) {
        auto entry = entryOf(id, value);
        if (!entry) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<std::vector<ManifestEntry>> Manifest::load(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}

} // namespace sfxgen
