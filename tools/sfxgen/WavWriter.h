#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Wave.h"

namespace sfxgen {

// Encodes a wave as a 16-bit PCM mono RIFF file.
class WavWriter {
public:
    static std::vector<std::uint8_t> encode(const Wave& wave);
    static bool write(const std::string& path, const Wave& wave);
    // Clamps to [-1, 1] and scales to the signed 16-bit range.
    static std::int16_t toPcm(float sample);
};

} // namespace sfxgen
