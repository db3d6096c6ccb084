#pragma once

#include <cstdint>

#include "Envelope.h"
#include "Wave.h"

namespace sfxgen {

// Filtered white noise with a swept low-pass cutoff and an optional fixed high-pass.
struct NoiseBurst {
    float held = 0.1f;
    Envelope envelope{0.002f, 0.05f, 0.5f, 0.1f};
    float volume = 0.5f;
    float lowStartHz = 12000.0f;
    float lowEndHz = 12000.0f;
    float highHz = 0.0f; // 0 keeps the low end
    std::uint32_t seed = 1;

    void renderInto(Wave& out, float atSeconds, bool wrap = false) const;
};

} // namespace sfxgen
