/*
 * Smooths a signal by moving a stored state part of the way to each input.
 */
#include "OnePole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

OnePole::OnePole(int sampleRate) : rate_(static_cast<float>(sampleRate)) {}

void OnePole::setCutoff(float hz) {
    // The 1 Hz floor keeps the coefficient above zero, even for a cutoff of 0.
    const float x = 2.0f * std::numbers::pi_v<float> * std::max(hz, 1.0f) / rate_;
    coefficient_ = 1.0f - std::exp(-x);
}

float OnePole::lowpass(float x) {
    state_ += coefficient_ * (x - state_);
    return state_;
}

} // namespace sfxgen
