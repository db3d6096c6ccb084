/*
 * Encodes tones with TestOgg, writes them to a scratch folder and checks what VorbisInfo::readFile
 * says about them. Whole files must give their exact frame count, cut files the length of what is
 * left, and unusable files no result but a reason in the error text.
 */
#include "engine/audio/VorbisInfo.h"
#include "TestOgg.h"
#include "TestWav.h"
#include "engine/files/ScratchDirectory.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::ScratchDirectory;
using testsupport::TestOgg;

TEST(VorbisInfo, LengthIsTheSampleCountOverTheRate) {
    ScratchDirectory dir;
    // Vorbis works in blocks, and counts such as 1 or 70001 do not fill them evenly. The result
    // must still be exact and not rounded up to a block.
    for (std::size_t frames : {1u, 1000u, 22050u, 70001u}) {
        ScratchDirectory::write(dir / "a.ogg", TestOgg::bytes(frames));
        std::string error;
        const auto info = VorbisInfo::readFile(dir / "a.ogg", error);
        ASSERT_TRUE(info) << frames << ": " << error;
        EXPECT_EQ(info->frames, static_cast<std::int64_t>(frames));
        EXPECT_EQ(info->sampleRate, TestOgg::kRate);
        EXPECT_EQ(info->channels, 1);
        EXPECT_FLOAT_EQ(info->seconds(), static_cast<float>(double(frames) / TestOgg::kRate));
    }
}

TEST(VorbisInfo, TruncatedFilesCountWhatIsThere) {
    ScratchDirectory dir;
    const std::string whole = TestOgg::bytes(30 * TestOgg::kRate); // long enough for several pages
    ScratchDirectory::write(dir / "cut.ogg", whole.substr(0, whole.size() / 2));
    std::string error;
    const auto info = VorbisInfo::readFile(dir / "cut.ogg", error);
    ASSERT_TRUE(info) << error;
    // The bounds are wide because half the bytes need not hold exactly half the sound.
    EXPECT_GT(info->seconds(), 5.0f);
    EXPECT_LT(info->seconds(), 30.0f);
}

TEST(VorbisInfo, BrokenFilesSayWhy) {
    ScratchDirectory dir;
    const std::string ogg = TestOgg::bytes(1000);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // 27 bytes are the fixed part of an Ogg page header, so that case ends before the page's
    // segment table.
    const Case cases[] = {
        {"empty", ""},
        {"wav", testsupport::TestWav::bytes(0.1f)},
        {"page header only", ogg.substr(0, 27)},
        {"headers cut", ogg.substr(0, 200)},
        {"junk after the magic", "OggS" + std::string(300, '\x7f')},
    };
    for (const auto& c : cases) {
        ScratchDirectory::write(dir / "b.ogg", c.bytes);
        std::string error;
        EXPECT_FALSE(VorbisInfo::readFile(dir / "b.ogg", error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    std::string error;
    EXPECT_FALSE(VorbisInfo::readFile(dir / "none.ogg", error));
    EXPECT_EQ(error, "missing file");
}
