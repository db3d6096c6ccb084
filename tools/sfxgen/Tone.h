#pragma once

#include "Envelope.h"
#include "Wave.h"
#include "Waveform.h"

namespace sfxgen {

// One pitched sound event: an oscillator with an exponential pitch sweep, vibrato and envelope.
struct Tone {
    Waveform waveform = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f; // reached when the envelope ends
    float held = 0.1f;    // seconds before the release starts
    Envelope envelope{0.005f, 0.05f, 0.7f, 0.1f};
    float volume = 0.5f;
    float duty = 0.5f;
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float detuneCents = 0.0f; // a second, detuned oscillator for a fuller sound

    void renderInto(Wave& out, float atSeconds, bool wrap = false) const;
};

} // namespace sfxgen
