/*
 * Opens an Ogg Vorbis file with libvorbisfile and copies out its channel count, sample rate and
 * length. Each check that fails puts a reason in `error` and returns nothing; OpenFile closes the
 * stream on every path after a successful open.
 */
#include "engine/audio/VorbisInfo.h"

#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

const char* reasonOf(int code) {
    switch (code) {
    case OV_ENOTVORBIS:
        return "not an Ogg Vorbis file";
    case OV_EBADHEADER:
        return "broken Vorbis header";
    case OV_EVERSION:
        return "unknown Vorbis version";
    case OV_EREAD:
        return "read error";
    default:
        return "not a readable Ogg Vorbis file";
    }
}

// Closes the stream however the reading ends.
struct OpenFile {
    OggVorbis_File file{};
    bool open = false;
    ~OpenFile() {
        if (open) ov_clear(&file);
    }
};

} // namespace

std::optional<VorbisInfo> VorbisInfo::readFile(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "missing file";
        return std::nullopt;
    }
    OpenFile f;
    if (const int code = ov_fopen(path.string().c_str(), &f.file); code != 0) {
        error = reasonOf(code);
        return std::nullopt;
    }
    // Set only once ov_fopen has succeeded: a failed open leaves nothing for ov_clear to release.
    f.open = true;
    const vorbis_info* vi = ov_info(&f.file, -1);
    const ogg_int64_t frames = ov_pcm_total(&f.file, -1);
    if (!vi || vi->rate <= 0 || vi->channels <= 0) {
        error = "broken Vorbis header";
        return std::nullopt;
    }
    // ov_pcm_total returns a negative code on failure, so this covers errors as well as empty
    // streams.
    if (frames <= 0) {
        error = "no samples";
        return std::nullopt;
    }
    VorbisInfo info;
    info.channels = vi->channels;
    info.sampleRate = vi->rate;
    info.frames = frames;
    return info;
}

} // namespace engine
