#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Wave.h"

namespace sfxgen {

// Encodes a wave as a mono Ogg Vorbis stream (variable bit rate). The stream's serial
// number is fixed, so the same wave always gives the same bytes and builds repeat.
class VorbisWriter {
public:
    // libvorbis's scale, -0.1 to 1; 0.6 leaves a margin over transparent for our sounds.
    static constexpr float kQuality = 0.6f;

    // Empty when the encoder refuses the settings.
    static std::vector<std::uint8_t> encode(const Wave& wave, float quality = kQuality);
    static bool write(const std::string& path, const Wave& wave, float quality = kQuality);
};

} // namespace sfxgen
