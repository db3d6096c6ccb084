/*
 * Checks that the extension alone picks the format and that an unknown one makes writing fail.
 */
#include "SoundWriter.h"

#include <gtest/gtest.h>

namespace sfxgen {
namespace {

TEST(SoundWriter, TheFileNameChoosesTheFormat) {
    using F = SoundWriter::Format;
    // A dot in a folder name must not count, nor a bare "ogg" without a dot.
    const std::pair<const char*, std::optional<F>> cases[] = {
        {"click.wav", F::Wav},       {"music.ogg", F::Vorbis}, {"dir.ogg/x.wav", F::Wav},
        {"music.mp3", std::nullopt}, {"ogg", std::nullopt},    {"", std::nullopt},
    };
    for (const auto& [file, format] : cases)
        EXPECT_EQ(SoundWriter::formatOf(file), format) << file;
    EXPECT_FALSE(SoundWriter::write("/tmp/sfxgen-test.mp3", Wave(22050, 10)));
}

} // namespace
} // namespace sfxgen
