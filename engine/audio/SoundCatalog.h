#pragma once
// The game's sounds by id, from assets/sounds/manifest.json:
//   {"sounds": {"<id>": {"file": "x.wav", "loop": false, "volume": 0.8, "duration": 1.5}}}
// A file is 16-bit PCM WAV or Ogg Vorbis (told apart by its first bytes). "duration"
// (seconds) is optional and only used when the file cannot be read. Files resolve in the
// generated sounds folder. Every problem gets one log line; the catalog
// keeps what it could read, so a broken manifest means silent, zero-length sounds.
#include "engine/audio/SoundEntry.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SoundCatalog {
public:
    // Reads <assetsRoot>/sounds/manifest.json. An empty `soundsDir` means the files sit
    // next to the manifest.
    static SoundCatalog load(const std::filesystem::path& assetsRoot, const std::filesystem::path& soundsDir);
    static SoundCatalog fromJson(const nlohmann::json& manifest, const std::filesystem::path& soundsDir);

    void add(SoundEntry entry);
    const SoundEntry* find(std::string_view id) const;
    // Seconds; 0 when unknown.
    float clipLength(std::string_view id) const;
    // The clip's own level; 1 when unknown.
    float clipVolume(std::string_view id) const;
    std::size_t size() const { return entries_.size(); }
    const std::map<std::string, SoundEntry, std::less<>>& entries() const { return entries_; }

private:
    static SoundEntry readEntry(const std::string& id, const nlohmann::json& j,
                                const std::filesystem::path& dir);
    static void measure(SoundEntry& entry, float manifestSeconds);
    std::map<std::string, SoundEntry, std::less<>> entries_;
};

} // namespace engine
