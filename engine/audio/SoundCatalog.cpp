/*
 * Reads the sound manifest into a table of entries looked up by id. load finds and parses the
 * manifest, fromJson walks it, and readEntry with measure fills one entry. A length measured from
 * the sound file replaces the manifest's figure, which serves when the file is missing or broken.
 * Problems are logged: a faulty value falls back to a default, and an unreadable manifest gives an
 * empty catalog.
 */
#include "engine/audio/SoundCatalog.h"

#include "engine/audio/VorbisInfo.h"
#include "engine/audio/WavInfo.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace engine {
namespace {

float numberOr(const nlohmann::json& j, const char* key, float fallback, const std::string& id) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) {
        log::error("sound \"{0}\": \"{1}\" is not a number, using {2}", id, key, fallback);
        return fallback;
    }
    return j[key].get<float>();
}

// The file's first bytes say its kind, whatever its name says.
std::optional<float> fileSeconds(const std::filesystem::path& path, std::string& error) {
    std::array<char, 4> magic{};
    std::ifstream in(path, std::ios::binary);
    // Also fails when the file could not be opened, so is_open tells the two errors apart.
    if (!in.read(magic.data(), magic.size())) {
        error = in.is_open() ? "too short for a sound file" : "cannot open the file";
        return std::nullopt;
    }
    const std::string_view kind(magic.data(), magic.size());
    if (kind == "RIFF") {
        auto info = WavInfo::readFile(path, error);
        return info ? std::optional(info->seconds()) : std::nullopt;
    }
    if (kind == "OggS") {
        auto info = VorbisInfo::readFile(path, error);
        return info ? std::optional(info->seconds()) : std::nullopt;
    }
    error = "neither a RIFF/WAVE nor an Ogg file";
    return std::nullopt;
}

} // namespace

SoundCatalog SoundCatalog::load(const std::filesystem::path& assetsRoot,
                                const std::filesystem::path& soundsDir) {
    const auto manifestPath = assetsRoot / "sounds" / "manifest.json";
    // Without a configured folder, the sound files are looked for next to the manifest.
    const auto dir = soundsDir.empty() ? manifestPath.parent_path() : soundsDir;
    std::ifstream in(manifestPath);
    if (!in) {
        log::error("sounds: no manifest at {0}; every sound is silent", manifestPath.string());
        return {};
    }
    // Covers fromJson too, so a JSON error raised while the entries are read also ends in an empty
    // catalog.
    try {
        return fromJson(nlohmann::json::parse(in), dir);
    } catch (const nlohmann::json::exception& e) {
        log::error("sounds: broken manifest {0}: {1}; every sound is silent", manifestPath.string(),
                   e.what());
        return {};
    }
}

SoundCatalog SoundCatalog::fromJson(const nlohmann::json& manifest, const std::filesystem::path& soundsDir) {
    SoundCatalog catalog;
    const nlohmann::json* sounds = &manifest;
    // The sounds may sit under a "sounds" key or form the whole manifest.
    if (manifest.is_object() && manifest.contains("sounds")) sounds = &manifest["sounds"];
    if (!sounds->is_object()) {
        log::error("sounds: the manifest holds no object of sounds; every sound is silent");
        return catalog;
    }
    for (const auto& [id, j] : sounds->items()) {
        if (!j.is_object()) {
            log::error("sound \"{0}\": expected an object in the manifest, skipped", id);
            continue;
        }
        catalog.add(readEntry(id, j, soundsDir));
    }
    return catalog;
}

SoundEntry SoundCatalog::readEntry(const std::string& id, const nlohmann::json& j,
                                   const std::filesystem::path& dir) {
    SoundEntry e;
    e.id = id;
    if (j.contains("file") && j["file"].is_string())
        e.path = dir / j["file"].get<std::string>();
    else
        log::error("sound \"{0}\": the manifest names no file; it plays silently", id);
    if (j.contains("loop") && j["loop"].is_boolean()) e.loop = j["loop"].get<bool>();
    // A volume of 1.5 becomes 1; one that is absent or not a number gives 1 as well.
    e.volume = std::clamp(numberOr(j, "volume", 1.0f, id), 0.0f, 1.0f);
    // A negative duration counts as 0.
    measure(e, std::max(0.0f, numberOr(j, "duration", 0.0f, id)));
    return e;
}

void SoundCatalog::measure(SoundEntry& e, float manifestSeconds) {
    e.seconds = manifestSeconds;
    // The path is empty when the manifest named no file, which readEntry has already logged.
    if (e.path.empty()) return;
    const std::string fallback = fmt::format("; it plays silently for {0} s", manifestSeconds);
    std::error_code ec;
    // The error_code overload does not throw when the check fails; it returns false, and the file
    // then counts as missing.
    if (!std::filesystem::exists(e.path, ec)) {
        log::info("sound \"{0}\": missing file {1}{2}", e.id, e.path.string(), fallback);
        return;
    }
    std::string error;
    if (auto seconds = fileSeconds(e.path, error)) {
        e.seconds = *seconds;
        e.fileReadable = true;
        return;
    }
    log::error("sound \"{0}\": broken file {1} ({2}){3}", e.id, e.path.string(), error, fallback);
}

void SoundCatalog::add(SoundEntry entry) {
    // The key is a copy, so the entry keeps its own id when it is moved in. Adding an id a second
    // time replaces the earlier entry.
    std::string id = entry.id;
    entries_[std::move(id)] = std::move(entry);
}

const SoundEntry* SoundCatalog::find(std::string_view id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

float SoundCatalog::clipLength(std::string_view id) const {
    const SoundEntry* e = find(id);
    return e ? e->seconds : 0.0f;
}

float SoundCatalog::clipVolume(std::string_view id) const {
    const SoundEntry* e = find(id);
    return e ? e->volume : 1.0f;
}

} // namespace engine
