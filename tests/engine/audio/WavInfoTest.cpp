/*
 * Checks WavInfo on WAV bytes made by TestWav, mostly through an in-memory stream and once through
 * real files. Good input must give the right length and channel count, cut input the length of the
 * samples present, and broken input a fixed error text. The helpers cut or join the generated
 * bytes at known header offsets to get the broken cases.
 */
#include "engine/audio/WavInfo.h"
#include "TestWav.h"
#include "engine/files/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;
using testsupport::TestWav;

namespace {

// Passes the true byte count along, so that the reader can tell when the header declares more data
// than there is.
std::optional<WavInfo> parse(const std::string& bytes, std::string& error) {
    std::istringstream in(bytes);
    return WavInfo::read(in, bytes.size(), error);
}

struct LengthCase {
    const char* name;
    float seconds;
    std::uint32_t sampleRate;
    std::uint16_t channels;
    const char* extraChunk;
};

struct BrokenCase {
    const char* name;
    std::string bytes;
    const char* error;
};

std::string withoutData() {
    std::string b = TestWav::bytes(0.1f);
    return b.substr(0, 36); // RIFF header and fmt chunk only
}

// Joins the 12-byte RIFF header straight to the data chunk at offset 36, which drops the format
// chunk between them.
std::string dataBeforeFormat() {
    std::string b = TestWav::bytes(0.1f);
    return b.substr(0, 12) + b.substr(36);
}

} // namespace

TEST(WavInfo, LengthIsDataSizeOverByteRate) {
    // For the stereo case, 11025 frames of 4 bytes are 44100 bytes at 88200 bytes per second,
    // which is 0.5 s. In the last case a reader that skips 3 bytes and forgets the padding would
    // miss the data chunk.
    const LengthCase cases[] = {
        {"mono second", 1.0f, 8000, 1, ""},
        {"stereo half second", 0.5f, 22050, 2, ""},
        {"odd-sized chunk before the data", 0.25f, 8000, 1, "LIST"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto info = parse(TestWav::bytes(c.seconds, c.sampleRate, c.channels, c.extraChunk), error);
        ASSERT_TRUE(info) << c.name << ": " << error;
        EXPECT_NEAR(info->seconds(), c.seconds, 1e-4) << c.name;
        EXPECT_EQ(info->channels, c.channels) << c.name;
    }
}

TEST(WavInfo, TruncatedDataCountsWhatIsThere) {
    std::string b = TestWav::bytes(1.0f);
    // 44 header bytes and 8000 of the 16000 data bytes remain; at 16000 bytes per second that is
    // 0.5 s.
    b.resize(44 + 8000); // half of the declared samples
    std::string error;
    auto info = parse(b, error);
    ASSERT_TRUE(info) << error;
    EXPECT_NEAR(info->seconds(), 0.5f, 1e-4);
}

TEST(WavInfo, BrokenHeadersSayWhy) {
    // A sample rate of 0 makes the byte rate 0 as well, and no length can be worked out by
    // dividing by it.
    const BrokenCase cases[] = {
        {"empty", "", "not a RIFF/WAVE file"},
        {"text", "hello, this is not a sound file at all", "not a RIFF/WAVE file"},
        {"no data", withoutData(), "no data chunk"},
        {"data first", dataBeforeFormat(), "no format chunk before the data"},
        {"zero rate", TestWav::bytes(0.1f, 0, 1, ""), "the format gives no byte rate"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.bytes, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(WavInfo, ReadsFilesAndReportsMissingOnes) {
    testsupport::ScratchDirectory dir;
    TestWav::write(dir / "a.wav", 0.75f);
    std::string error;
    auto info = WavInfo::readFile(dir / "a.wav", error);
    ASSERT_TRUE(info) << error;
    EXPECT_NEAR(info->seconds(), 0.75f, 1e-4);
    EXPECT_FALSE(WavInfo::readFile(dir / "none.wav", error));
    EXPECT_EQ(error, "missing file");
}
