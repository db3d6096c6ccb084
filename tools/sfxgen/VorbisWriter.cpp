/*
 * Compresses a wave to Ogg Vorbis in memory, then writes the bytes out in one go. encode pushes
 * clamped blocks through an Encoder, where samples become Vorbis packets, packets become Ogg
 * pages, and pages are appended to out_. The calls must run in order: start, feed for each block,
 * one empty feed to close the stream, then take.
 */
#include "VorbisWriter.h"

#include <algorithm>
#include <fstream>

#include <vorbis/vorbisenc.h>

namespace sfxgen {
namespace {

constexpr int kSerial = 0x45474743; // any fixed value: output must not vary between builds
constexpr std::size_t kBlock = 1024;

// Owns the libvorbis and libogg state of one encode.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    // The flags record how far start got, so a refused setup clears just the comment and info
    // structures. Teardown runs in reverse: dsp_ refers to info_, so info_ goes last.
    ~Encoder() {
        if (streaming_) ogg_stream_clear(&stream_);
        if (analysing_) {
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The C structures hold pointers to memory they own, and a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool start(int rate, float quality) {
        if (vorbis_encode_init_vbr(&info_, 1, rate, quality) != 0) return false;
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        analysing_ = true;
        ogg_stream_init(&stream_, kSerial);
        streaming_ = true;
        writeHeaders();
        return true;
    }

    // An empty span ends the stream.
    void feed(const float* samples, std::size_t count) {
        // The zero count must still reach vorbis_analysis_wrote, since that is how libvorbis
        // learns of the end, but there is nothing to copy then and samples may be null.
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            std::copy(samples, samples + count, buffer[0]);
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
        drain();
        // Forces out whatever packets ogg_stream_pageout is still holding back for a fuller page.
        if (count == 0) flush();
    }

    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    void writeHeaders() {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Audio starts on a page of its own, as decoders expect.
        flush();
    }

    void flush() {
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0)
            append(page);
    }

    void drain() {
        // One feed may complete no block or several, so the loops run until libvorbis has nothing
        // ready. Packets come from the bitrate layer rather than from vorbis_analysis, hence its
        // null packet argument.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0)
                    append(page);
            }
        }
    }

    // Copied at once because the page points into the stream's own buffers, which later calls
    // reuse.
    void append(const ogg_page& page) {
        out_.insert(out_.end(), page.header, page.header + page.header_len);
        out_.insert(out_.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool analysing_ = false;
    bool streaming_ = false;
    std::vector<std::uint8_t> out_;
};

} // namespace

std::vector<std::uint8_t> VorbisWriter::encode(const Wave& wave, float quality) {
    Encoder encoder;
    if (!encoder.start(wave.sampleRate(), quality)) return {};
    const auto& samples = wave.samples();
    // 2500 samples go in as 1024, 1024 and 452. An empty wave skips the loop and goes straight to
    // the call that ends the stream.
    for (std::size_t at = 0; at < samples.size(); at += kBlock) {
        // Clamped as the WAV writer clamps, so both formats clip alike.
        float block[kBlock];
        const std::size_t n = std::min(kBlock, samples.size() - at);
        std::transform(samples.begin() + static_cast<std::ptrdiff_t>(at),
                       samples.begin() + static_cast<std::ptrdiff_t>(at + n), block,
                       [](float s) { return std::clamp(s, -1.0f, 1.0f); });
        encoder.feed(block, n);
    }
    encoder.feed(nullptr, 0);
    return encoder.take();
}

bool VorbisWriter::write(const std::string& path, const Wave& wave, float quality) {
    const auto bytes = encode(wave, quality);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace sfxgen
