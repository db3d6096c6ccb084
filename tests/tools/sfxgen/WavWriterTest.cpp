/*
 * Encodes tiny waves and reads the header fields back at their byte offsets, then checks the
 * conversion of single samples to 16 bits.
 */
#include "WavWriter.h"

#include <gtest/gtest.h>

namespace sfxgen {
namespace {

// Little-endian. The top byte is cast before its shift, since it would otherwise be promoted to a
// signed int and could reach the sign bit.
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(WavWriter, HeaderDescribesMono16BitPcm) {
    const Wave wave(22050, 10);
    const auto bytes = WavWriter::encode(wave);
    ASSERT_EQ(bytes.size(), 44u + 20u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes: 64 - 8 = 56.
    EXPECT_EQ(read32(bytes, 4), 36u + 20u);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(read16(bytes, 20), 1u);     // PCM
    EXPECT_EQ(read16(bytes, 22), 1u);     // channels
    EXPECT_EQ(read32(bytes, 24), 22050u); // sample rate
    EXPECT_EQ(read32(bytes, 28), 44100u); // byte rate
    EXPECT_EQ(read16(bytes, 34), 16u);    // bits per sample
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(read32(bytes, 40), 20u);
}

TEST(WavWriter, SamplesAreScaledAndClamped) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // Both signs scale by 32767, so 0.5 gives 16383.5, rounded to 16384, and input beyond 1 is
    // clamped first.
    const Case cases[] = {{0.0f, 0},     {1.0f, 32767}, {-1.0f, -32767},
                          {0.5f, 16384}, {2.0f, 32767}, {-3.0f, -32767}};
    for (const auto& c : cases)
        EXPECT_EQ(WavWriter::toPcm(c.in), c.out) << c.in;
}

} // namespace
} // namespace sfxgen
