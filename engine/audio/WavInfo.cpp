/*
 * Walks the chunks of a RIFF/WAVE file to find its format and the size of its sound data, without
 * reading the samples. readFile takes the file's size and opens the stream; read checks the RIFF
 * header, then goes from chunk to chunk until it meets the data. The format chunk has to come
 * before the data chunk, or the reading ends with an error. Chunks of other kinds are skipped.
 */
#include "engine/audio/WavInfo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

struct ChunkHeader {
    std::array<char, 4> tag{};
    std::uint32_t size = 0;
};

// Builds the value byte by byte, so it does not depend on the machine's byte order: 44 AC 00 00
// gives 44100.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool readChunkHeader(std::istream& in, ChunkHeader& out) {
    unsigned char raw[8];
    if (!in.read(reinterpret_cast<char*>(raw), 8)) return false;
    std::memcpy(out.tag.data(), raw, 4);
    out.size = le32(raw + 4);
    return true;
}

bool is(const ChunkHeader& h, const char* tag) {
    return std::memcmp(h.tag.data(), tag, 4) == 0;
}

// Reads the 16 bytes a format chunk must have at least and leaves the stream right after them. For
// 16-bit stereo at 44100 Hz, a missing byte rate becomes 44100 * 2 * 2 = 176400.
bool readFormat(std::istream& in, std::uint32_t size, WavInfo& info) {
    if (size < 16) return false;
    unsigned char raw[16];
    if (!in.read(reinterpret_cast<char*>(raw), 16)) return false;
    info.format = le16(raw);
    info.channels = le16(raw + 2);
    info.sampleRate = le32(raw + 4);
    info.byteRate = le32(raw + 8);
    info.bitsPerSample = le16(raw + 14);
    // Some writers leave the byte rate out; it follows from the other fields.
    if (info.byteRate == 0) info.byteRate = info.sampleRate * info.channels * (info.bitsPerSample / 8u);
    return true;
}

// Chunks are padded to an even size.
void skip(std::istream& in, std::uint32_t size) {
    in.seekg(static_cast<std::streamoff>(size) + (size & 1u), std::ios::cur);
}

} // namespace

std::optional<WavInfo> WavInfo::readFile(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "missing file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    return read(in, size, error);
}

std::optional<WavInfo> WavInfo::read(std::istream& in, std::uintmax_t size, std::string& error) {
    ChunkHeader riff;
    char wave[4];
    if (!readChunkHeader(in, riff) || !is(riff, "RIFF") || !in.read(wave, 4) ||
        std::memcmp(wave, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    for (ChunkHeader h; readChunkHeader(in, h);) {
        if (is(h, "fmt ")) {
            if (!readFormat(in, h.size, info)) {
                error = "broken format chunk";
                return std::nullopt;
            }
            haveFormat = true;
            // Taking off 16 keeps the size odd or even, so the padding still comes out right: 17
            // leaves 1 byte plus 1 of padding.
            skip(in, h.size - 16);
        } else if (is(h, "data")) {
            if (!haveFormat) {
                error = "no format chunk before the data";
                return std::nullopt;
            }
            // A truncated file holds less than its header says; count what is there.
            const auto offset = static_cast<std::uintmax_t>(in.tellg());
            const std::uintmax_t present = size > offset ? size - offset : 0;
            // With 1000 bytes declared, data starting at byte 44 and a file of 544 bytes, this
            // gives 500. The result never exceeds h.size, so it fits in 32 bits.
            info.dataBytes = static_cast<std::uint32_t>(std::min<std::uintmax_t>(h.size, present));
            if (info.byteRate == 0) {
                error = "the format gives no byte rate";
                return std::nullopt;
            }
            return info;
        } else {
            skip(in, h.size);
        }
    }
    error = "no data chunk";
    return std::nullopt;
}

} // namespace engine
