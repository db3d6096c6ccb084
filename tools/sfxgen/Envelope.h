#pragma once

namespace sfxgen {

// Attack-decay-sustain-release envelope; times in seconds, sustain as a level.
class Envelope {
public:
    Envelope(float attack, float decay, float sustain, float release);

    // Level at time t of a note held for `held` seconds before its release.
    float level(float t, float held) const;
    float length(float held) const { return held + release_; }

private:
    float heldLevel(float t) const;

    float attack_;
    float decay_;
    float sustain_;
    float release_;
};

} // namespace sfxgen
