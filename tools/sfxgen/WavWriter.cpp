/*
 * Builds a whole WAV file in memory, a 44-byte header followed by the samples, and then writes it
 * to disk. put16 and put32 emit the low byte first whatever the machine's own byte order, as RIFF
 * requires: 0x1234 becomes 34 12.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sfxgen {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    // Byte by byte: g++ 12 misreads a ranged insert here as an overflow.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::int16_t WavWriter::toPcm(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    // Scaling by 32767 keeps both signs symmetric: 1 gives 32767, -1 gives -32767, and -32768 is
    // never produced.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

std::vector<std::uint8_t> WavWriter::encode(const Wave& wave) {
    const auto dataBytes = static_cast<std::uint32_t>(wave.size() * 2);
    const auto rate = static_cast<std::uint32_t>(wave.sampleRate());
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts the bytes that follow this field: 100 samples are 200 data bytes, so 236 here and a
    // file of 244.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    // Bytes per second, then bytes per frame and bits per sample; all three depend on the 16-bit
    // mono layout and must change with it.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : wave.samples())
        put16(out, static_cast<std::uint16_t>(toPcm(s)));
    return out;
}

bool WavWriter::write(const std::string& path, const Wave& wave) {
    const auto bytes = encode(wave);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace sfxgen
