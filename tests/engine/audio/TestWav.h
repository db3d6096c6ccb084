#pragma once
// Small 16-bit PCM WAV files for sound tests.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::testsupport {

class TestWav {
public:
    // `extraChunk`: tag of an odd-sized (so padded) chunk written between "fmt " and "data".
    static std::string bytes(float seconds, std::uint32_t sampleRate = 8000, std::uint16_t channels = 1,
                             const std::string& extraChunk = "");
    static void write(const std::filesystem::path& path, float seconds);
};

} // namespace engine::testsupport
