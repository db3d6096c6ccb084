/*
 * Shapes seeded noise through a low-pass, an optional high-pass and the envelope, then adds it to
 * what the wave already holds.
 */
#include "NoiseBurst.h"

#include <cmath>

#include "Noise.h"
#include "OnePole.h"

namespace sfxgen {

void NoiseBurst::renderInto(Wave& out, float atSeconds, bool wrap) const {
    const float rate = static_cast<float>(out.sampleRate());
    const float length = envelope.length(held);
    const auto frames = static_cast<std::size_t>(length * rate);
    const auto first = static_cast<std::size_t>(std::lround(atSeconds * rate));
    Noise noise(seed);
    OnePole low(out.sampleRate());
    OnePole high(out.sampleRate());
    high.setCutoff(highHz);
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / rate;
        // The cutoff moves by equal ratios, so a sweep from 8000 to 2000 Hz passes 4000 at half
        // time. Both ends must be above zero.
        low.setCutoff(lowStartHz * std::pow(lowEndHz / lowStartHz, t / length));
        float s = low.lowpass(noise.next());
        if (highHz > 0.0f) s = high.highpass(s);
        const float v = s * envelope.level(t, held) * volume;
        if (wrap) {
            out.addWrapped(first + i, v);
        } else {
            out.add(first + i, v);
        }
    }
}

} // namespace sfxgen
