/*
 * Builds a PCM WAV file in memory, number by number. Everything after the RIFF size is collected
 * in a body first, because that size is the body's length and stands in front of it.
 */
#include "TestWav.h"

#include <cmath>
#include <fstream>

namespace engine::testsupport {
namespace {

// Low byte first, as WAV wants it, whatever the byte order of the machine.
void put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

} // namespace

std::string TestWav::bytes(float seconds, std::uint32_t sampleRate, std::uint16_t channels,
                           const std::string& extraChunk) {
    const std::uint32_t frames =
        static_cast<std::uint32_t>(std::lround(seconds * static_cast<float>(sampleRate)));
    const std::uint32_t blockAlign = channels * 2u;
    const std::uint32_t dataBytes = frames * blockAlign;
    std::string body = "WAVEfmt ";
    // The header sizes are fixed: 12 bytes up to "WAVE" and 24 for this chunk put "data" at 36 and
    // the samples at 44. Other tests cut files at these offsets.
    put32(body, 16);
    put16(body, 1);
    put16(body, channels);
    put32(body, sampleRate);
    put32(body, sampleRate * blockAlign);
    put16(body, blockAlign);
    put16(body, 16);
    if (!extraChunk.empty()) {
        body += extraChunk;
        put32(body, 3);
        // The stated size is 3 but four bytes follow, since the padding byte is not counted.
        body += std::string("abc") + '\0';
    }
    body += "data";
    put32(body, dataBytes);
    for (std::uint32_t i = 0; i < frames * channels; ++i) // a quiet tone, so a listening test hears it
        put16(body, static_cast<std::uint16_t>(static_cast<std::int16_t>(2000 * std::sin(0.2 * i))));
    std::string out = "RIFF";
    put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

void TestWav::write(const std::filesystem::path& path, float seconds) {
    std::ofstream(path, std::ios::binary) << bytes(seconds);
}

} // namespace engine::testsupport
