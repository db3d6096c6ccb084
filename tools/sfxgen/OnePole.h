#pragma once

namespace sfxgen {

// One-pole low-pass filter; the high-pass output is the input minus the low-pass.
class OnePole {
public:
    explicit OnePole(int sampleRate);
    void setCutoff(float hz);
    float lowpass(float x);
    float highpass(float x) { return x - lowpass(x); }

private:
    float rate_;
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

} // namespace sfxgen
