#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint32_t kFloatSteps = (1u << 24) - 1; // a float's mantissa resolution

} // namespace

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : engine_(seed) {}

void Random::seed(std::uint32_t seed) {
    engine_.seed(seed);
}

// Hand-written mappings instead of std::uniform_*_distribution, whose output differs
// between standard libraries, so a seed replays the same on desktop and phone.
int Random::range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejecting the top partial block keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t(1) << 32) / span * span;
    std::uint64_t draw = engine_();
    while (draw >= limit)
        draw = engine_();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::range(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return min;
    const double t = static_cast<double>(engine_() >> 8) / kFloatSteps;
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    const double low = std::min(min, max);
    const double high = std::max(min, max);
    return static_cast<float>(std::clamp(value, low, high));
}

} // namespace engine
