/*
 * Makes a quiet sine tone with the sound generator's Wave and encodes it as Ogg Vorbis in memory.
 * write() turns seconds into a frame count at kRate and leaves the rest to bytes().
 */
#include "TestOgg.h"

#include "VorbisWriter.h"
#include "Wave.h"

#include <cmath>
#include <fstream>

namespace engine::testsupport {

std::string TestOgg::bytes(std::size_t frames) {
    sfxgen::Wave wave(kRate, frames);
    for (std::size_t i = 0; i < frames; ++i)
        wave.add(i, 0.1f * static_cast<float>(std::sin(0.1 * static_cast<double>(i))));
    const auto encoded = sfxgen::VorbisWriter::encode(wave);
    return {encoded.begin(), encoded.end()};
}

void TestOgg::write(const std::filesystem::path& path, float seconds) {
    std::ofstream(path, std::ios::binary) << bytes(static_cast<std::size_t>(std::lround(seconds * kRate)));
}

} // namespace engine::testsupport
