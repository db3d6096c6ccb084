#include "VorbisWriter.h"

#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "SoundBank.h"
#include "WavWriter.h"

namespace sfxgen {
namespace {

// Decodes an in-memory Ogg Vorbis stream; empty when libvorbisfile refuses it.
struct MemoryStream {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;

    static std::size_t read(void* out, std::size_t size, std::size_t count, void* self) {
        auto& s = *static_cast<MemoryStream*>(self);
        const std::size_t n = std::min(size * count, s.bytes.size() - s.at);
        std::memcpy(out, s.bytes.data() + s.at, n);
        s.at += n;
        return size ? n / size : 0;
    }
    static int seek(void* self, ogg_int64_t offset, int whence) {
        auto& s = *static_cast<MemoryStream*>(self);
        const auto base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? s.at : s.bytes.size();
        const auto to = static_cast<ogg_int64_t>(base) + offset;
        if (to < 0 || to > static_cast<ogg_int64_t>(s.bytes.size())) return -1;
        s.at = static_cast<std::size_t>(to);
        return 0;
    }
    static long tell(void* self) { return static_cast<long>(static_cast<MemoryStream*>(self)->at); }
};

std::vector<float> decode(const std::vector<std::uint8_t>& bytes, long& rate) {
    MemoryStream stream{bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks{MemoryStream::read, MemoryStream::seek, nullptr, MemoryStream::tell};
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return {};
    rate = ov_info(&file, -1)->rate;
    std::vector<float> out;
    float** pcm = nullptr;
    int section = 0;
    for (long n; (n = ov_read_float(&file, &pcm, 4096, &section)) > 0;)
        out.insert(out.end(), pcm[0], pcm[0] + n);
    ov_clear(&file);
    return out;
}

// Signal to noise in dB, taking the decoded copy's difference from the original as noise.
double snrDb(const std::vector<float>& original, const std::vector<float>& decoded) {
    double signal = 0, noise = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        signal += double(original[i]) * original[i];
        const double d = double(original[i]) - decoded[i];
        noise += d * d;
    }
    return 10 * std::log10(signal / std::max(noise, 1e-12));
}

TEST(VorbisWriter, GameSoundsDecodeToTheirLengthCloseToTheOriginal) {
    // The coder hides its noise under the sound, so 25 dB here is not heard. A noise burst
    // keeps its spectrum, not its waveform: there the figure only guards against gross faults.
    const std::pair<const char*, double> cases[] = {{"music_menu", 25}, {"music_forest", 25},
                                                    {"music_city", 25}, {"music_sky", 25},
                                                    {"death", 25},      {"explosion", 15}};
    for (const auto& [id, minSnr] : cases) {
        const Wave wave = *SoundBank::render(id);
        const auto bytes = VorbisWriter::encode(wave);
        ASSERT_FALSE(bytes.empty()) << id;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS") << id;
        EXPECT_LT(bytes.size(), WavWriter::encode(wave).size() / 5) << id;
        long rate = 0;
        const auto decoded = decode(bytes, rate);
        EXPECT_EQ(rate, wave.sampleRate()) << id;
        ASSERT_EQ(decoded.size(), wave.size()) << id; // loops stay seamless only with every sample kept
        EXPECT_GT(snrDb(wave.samples(), decoded), minSnr) << id;
    }
}

TEST(VorbisWriter, SameWaveGivesTheSameBytes) {
    const Wave wave = *SoundBank::render("death");
    EXPECT_EQ(VorbisWriter::encode(wave), VorbisWriter::encode(wave));
}

TEST(VorbisWriter, ARefusedRateGivesNothing) {
    EXPECT_TRUE(VorbisWriter::encode(Wave(0, 0)).empty());
}

} // namespace
} // namespace sfxgen
