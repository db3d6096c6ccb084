#pragma once

#include "Waveform.h"

namespace sfxgen {

// Phase-accumulating oscillator; square and saw are smoothed at their jumps to limit aliasing.
class Oscillator {
public:
    Oscillator(Waveform waveform, int sampleRate, float duty = 0.5f);
    float next(float hz);

private:
    float shape(float dt) const;

    Waveform waveform_;
    float rate_;
    float duty_;
    float phase_ = 0.0f;
};

} // namespace sfxgen
