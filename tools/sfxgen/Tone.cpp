/*
 * Renders one tone sample by sample and adds it to a wave that may already hold other sounds. Each
 * sample's frequency is the sweep times the vibrato; it drives the oscillators, whose output is
 * then scaled by the envelope and the volume.
 */
#include "Tone.h"

#include <cmath>
#include <numbers>

#include "Oscillator.h"

namespace sfxgen {
namespace {

float centsToRatio(float cents) {
    return std::exp2(cents / 1200.0f);
}

} // namespace

void Tone::renderInto(Wave& out, float atSeconds, bool wrap) const {
    const float rate = static_cast<float>(out.sampleRate());
    const float length = envelope.length(held);
    const auto frames = static_cast<std::size_t>(length * rate);
    const auto first = static_cast<std::size_t>(std::lround(atSeconds * rate));
    Oscillator main(waveform, out.sampleRate(), duty);
    Oscillator second(waveform, out.sampleRate(), duty);
    const float detune = centsToRatio(detuneCents);
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Equal times give equal pitch ratios: 520 to 180 Hz passes sqrt(520 * 180), about 306 Hz,
        // at half time. Both ends must be above zero for this.
        const float sweep = startHz * std::pow(endHz / startHz, t / length);
        const float wobble =
            centsToRatio(vibratoCents * std::sin(2.0f * std::numbers::pi_v<float> * vibratoHz * t));
        const float hz = sweep * wobble;
        float s = main.next(hz);
        // Averaging the two keeps the sum within the range of one.
        if (detuneCents != 0.0f) s = 0.5f * (s + second.next(hz * detune));
        const float v = s * envelope.level(t, held) * volume;
        if (wrap) {
            out.addWrapped(first + i, v);
        } else {
            out.add(first + i, v);
        }
    }
}

} // namespace sfxgen
