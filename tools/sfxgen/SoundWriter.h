#pragma once

#include <optional>
#include <string>

#include "Wave.h"

namespace sfxgen {

// Writes a wave in the format its file name asks for: ".wav" for PCM (short effects, which
// must start at once and keep their attack), ".ogg" for Ogg Vorbis (music and long sounds).
class SoundWriter {
public:
    enum class Format { Wav, Vorbis };

    // None for any other ending.
    static std::optional<Format> formatOf(const std::string& file);
    static bool write(const std::string& path, const Wave& wave);
};

} // namespace sfxgen
