#pragma once
// One sound of the manifest, with its file resolved in the sounds folder.
#include <filesystem>
#include <string>

namespace engine {

struct SoundEntry {
    std::string id;
    std::filesystem::path path; // empty when the manifest names no file
    bool loop = false;          // how the sound is meant to be played; sources decide
    float volume = 1;           // the clip's own level, within 0..1; devices scale by it
    float seconds = 0;          // from the file's header, else the manifest's "duration", else 0
    bool fileReadable = false;  // the WAV or Ogg Vorbis header could be read
};

} // namespace engine
