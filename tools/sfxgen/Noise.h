#pragma once

#include <cstdint>

namespace sfxgen {

// White noise from a seeded xorshift generator, so every build writes the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    float next();

private:
    std::uint32_t state_;
};

} // namespace sfxgen
