#pragma once
// Small Ogg Vorbis files for sound tests, encoded by the game's own sound generator.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::testsupport {

class TestOgg {
public:
    static constexpr int kRate = 22050;
    // `frames` samples of a quiet tone at kRate, mono.
    static std::string bytes(std::size_t frames);
    static void write(const std::filesystem::path& path, float seconds);
};

} // namespace engine::testsupport
