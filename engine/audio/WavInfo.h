#pragma once
// What a RIFF/WAVE header says about its sound: enough to know the clip's length
// without decoding it.
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>

namespace engine {

class WavInfo {
public:
    // Reads the header of a file; none with a reason in `error` when it is missing or broken.
    static std::optional<WavInfo> readFile(const std::filesystem::path& path, std::string& error);
    static std::optional<WavInfo> read(std::istream& in, std::uintmax_t size, std::string& error);

    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataBytes = 0;

    float seconds() const { return byteRate ? static_cast<float>(double(dataBytes) / byteRate) : 0.0f; }
};

} // namespace engine
