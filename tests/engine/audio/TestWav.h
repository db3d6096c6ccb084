#pragma once
// Small 16-bit PCM WAV files for sound tests.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::testsupport {

class TestWav {
public:
    struct Shape {
        float seconds = 1;
        std::uint32_t sampleRate = 8000;
        std::uint16_t channels = 1;
        std::string extraChunk; // tag of a chunk written between "fmt " and "data" (odd size, padded)
    };
    static std::string bytes(const Shape& shape);
    static void write(const std::filesystem::path& path, const Shape& shape);
};

} // namespace engine::testsupport
