#pragma once
// What an Ogg Vorbis file says about its sound: enough to know the clip's length without
// decoding it (libvorbisfile reads the stream headers and the last page's position).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class VorbisInfo {
public:
    // None with a reason in `error` when the file is missing, not Ogg Vorbis, or broken.
    static std::optional<VorbisInfo> readFile(const std::filesystem::path& path, std::string& error);

    int channels = 0;
    long sampleRate = 0;
    std::int64_t frames = 0; // samples per channel

    float seconds() const { return sampleRate > 0 ? static_cast<float>(double(frames) / sampleRate) : 0.0f; }
};

} // namespace engine
