/*
 * Turns a seed into a repeatable series of samples from -1 to just below 1.
 */
#include "Noise.h"

namespace sfxgen {

// A zero state would stay zero through every shift and xor.
Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

} // namespace sfxgen
