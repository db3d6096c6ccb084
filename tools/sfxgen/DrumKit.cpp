/*
 * Builds each drum from short noise bursts and pitch-swept tones, mixed straight into the caller's
 * wave at the given time. Every layer passes true for wrapping, so a hit near the end of a loop
 * carries on at its start.
 */
#include "DrumKit.h"

#include "NoiseBurst.h"
#include "Tone.h"

namespace sfxgen {

void DrumKit::hit(Drum drum, Wave& out, float atSeconds, float volume, std::uint32_t seed) {
    switch (drum) {
    case Drum::Kick:
        // The kick is a pure pitch drop with no noise, so the seed has no effect on it.
        Tone{.startHz = 150.0f,
             .endHz = 40.0f,
             .held = 0.02f,
             .envelope = {0.001f, 0.0f, 1.0f, 0.22f},
             .volume = volume}
            .renderInto(out, atSeconds, true);
        break;
    case Drum::Snare:
        // The snare layers a noise burst over a quieter falling tone, both starting at the same
        // time.
        NoiseBurst{.held = 0.01f,
                   .envelope = {0.001f, 0.0f, 1.0f, 0.14f},
                   .volume = volume * 0.8f,
                   .lowStartHz = 7000.0f,
                   .lowEndHz = 3000.0f,
                   .highHz = 900.0f,
                   .seed = seed}
            .renderInto(out, atSeconds, true);
        Tone{.waveform = Waveform::Triangle,
             .startHz = 220.0f,
             .endHz = 160.0f,
             .held = 0.01f,
             .envelope = {0.001f, 0.0f, 1.0f, 0.08f},
             .volume = volume * 0.5f}
            .renderInto(out, atSeconds, true);
        break;
    case Drum::Hat:
        // Only the high-pass is set here, and the low-pass stays at the burst's default. The hit
        // lasts 0.005 + 0.04 = 0.045 s.
        NoiseBurst{.held = 0.005f,
                   .envelope = {0.001f, 0.0f, 1.0f, 0.04f},
                   .volume = volume,
                   .highHz = 7000.0f,
                   .seed = seed}
            .renderInto(out, atSeconds, true);
        break;
    case Drum::Shaker:
        // The slower attack softens the start, and equal low-pass ends keep the cutoff still.
        NoiseBurst{.held = 0.03f,
                   .envelope = {0.02f, 0.0f, 1.0f, 0.06f},
                   .volume = volume,
                   .lowStartHz = 9000.0f,
                   .lowEndHz = 9000.0f,
                   .highHz = 4000.0f,
                   .seed = seed}
            .renderInto(out, atSeconds, true);
        break;
    }
}

} // namespace sfxgen
