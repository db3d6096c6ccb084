/*
 * Computes a note's level from its age and how long it is held, keeping no state between calls.
 */
#include "Envelope.h"

#include <algorithm>

namespace sfxgen {

Envelope::Envelope(float attack, float decay, float sustain, float release)
    : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {}

float Envelope::heldLevel(float t) const {
    if (t < attack_) return t / attack_;
    // A zero attack or decay makes its range empty, so neither division is reached with a zero
    // divisor.
    if (t < attack_ + decay_) return 1.0f - (1.0f - sustain_) * (t - attack_) / decay_;
    return sustain_;
}

float Envelope::level(float t, float held) const {
    if (t < 0.0f) return 0.0f;
    if (t < held) return heldLevel(t);
    if (release_ <= 0.0f) return 0.0f;
    const float fade = 1.0f - (t - held) / release_;
    return std::max(0.0f, heldLevel(held) * fade);
}

} // namespace sfxgen
