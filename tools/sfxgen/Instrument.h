#pragma once

#include "Envelope.h"
#include "Waveform.h"

namespace sfxgen {

// How the notes of one part sound.
struct Instrument {
    Waveform waveform = Waveform::Triangle;
    Envelope envelope{0.01f, 0.1f, 0.6f, 0.15f};
    float volume = 0.3f;
    float duty = 0.5f;
    float legato = 0.85f; // share of a note's length held before the release
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float detuneCents = 0.0f;
    int echoes = 0; // quieter repeats, each echoDelayBeats later
    float echoDelayBeats = 0.75f;
    float echoGain = 0.35f;
};

} // namespace sfxgen
