/*
 * Runs each waveform for one second and checks its peak and its mean.
 */
#include "Oscillator.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace sfxgen {
namespace {

TEST(Oscillator, EveryWaveformStaysInRangeWithoutOffset) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        Oscillator osc(w, 44100);
        double sum = 0.0;
        float extreme = 0.0f;
        // At 100 samples per period this covers 441 full cycles, so a part cycle cannot shift the
        // mean.
        const int frames = 44100; // a whole number of 441 Hz periods
        for (int i = 0; i < frames; ++i) {
            const float s = osc.next(441.0f);
            sum += s;
            extreme = std::max(extreme, std::fabs(s));
        }
        // The limit sits a little above 1 to allow a slight overshoot.
        EXPECT_LE(extreme, 1.05f) << static_cast<int>(w);
        EXPECT_GT(extreme, 0.9f) << static_cast<int>(w);
        EXPECT_NEAR(sum / frames, 0.0, 0.01) << static_cast<int>(w);
    }
}

} // namespace
} // namespace sfxgen
