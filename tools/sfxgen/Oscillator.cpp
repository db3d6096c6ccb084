/*
 * Turns a frequency into waveform samples, one per call. next shapes the current phase first and
 * then advances it by hz / rate cycles, so the first sample is taken at phase 0 and the pitch may
 * change between calls without a jump in phase.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace sfxgen {
namespace {

// Polynomial correction around a discontinuity at phase 0 (polyBLEP).
float blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float wrap01(float x) {
    return x - std::floor(x);
}

} // namespace

Oscillator::Oscillator(Waveform waveform, int sampleRate, float duty)
    : waveform_(waveform), rate_(static_cast<float>(sampleRate)), duty_(duty) {}

float Oscillator::next(float hz) {
    const float dt = hz / rate_;
    const float out = shape(dt);
    phase_ = wrap01(phase_ + dt);
    return out;
}

float Oscillator::shape(float dt) const {
    switch (waveform_) {
    case Waveform::Sine:
        return std::sin(2.0f * std::numbers::pi_v<float> * phase_);
    case Waveform::Triangle:
        return 4.0f * std::fabs(phase_ - 0.5f) - 1.0f;
    case Waveform::Saw:
        // At phase 0 blep gives -1, so the output is -1 + 1 = 0, the middle of the jump from 1 to
        // -1.
        return 2.0f * phase_ - 1.0f - blep(phase_, dt);
    case Waveform::Square:
        return (phase_ < duty_ ? 1.0f : -1.0f) + blep(phase_, dt) - blep(wrap01(phase_ - duty_), dt);
    }
    return 0.0f;
}

} // namespace sfxgen
