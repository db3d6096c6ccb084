#pragma once
// The engine's one source of random numbers. The game never seeds it; headless runs and
// tests do, to replay a run exactly. The same seed gives the same numbers on every platform.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Seeded from the system's entropy source.
    Random();
    explicit Random(std::uint32_t seed);

    void seed(std::uint32_t seed);
    // Uniform in [min, max); min when max <= min.
    int range(int min, int max);
    // Uniform in [min, max], both ends included; either order of the bounds works.
    // min when a bound is not a finite number.
    float range(float min, float max);

private:
    std::mt19937 engine_;
};

} // namespace engine
