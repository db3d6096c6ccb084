// Sounds of coins and power-ups.
#include "NoiseBurst.h"
#include "Recipes.h"
#include "Tone.h"

namespace sfxgen::effects {
namespace {

// Builds each pickup sound by layering synthesised voices into one fixed-length mono-purpose
// buffer. Every recipe allocates a Wave at kEffectRate, has Tone and NoiseBurst objects render
// into it at given start times, and returns it through finish(). Layers share that one Wave, so
// their volume fields set the balance between them, and normalising has to come last. The last
// layer's start, held time and release together should fit the length given to ofSeconds().
// Recipes share no mutable state and can be called in any order.
constexpr float kPeak = 0.9f;

// Takes the Wave by value, so the scaling applies to the parameter and a recipe must return this
// result, not its own w.
Wave finish(Wave wave) {
    wave.normalize(kPeak);
    return wave;
}

void bell(Wave& w, float at, float hz, float volume, float release) {
    Tone{.waveform = Waveform::Triangle,
         .startHz = hz,
         .endHz = hz,
         .held = 0.02f,
         .envelope = {0.002f, 0.0f, 1.0f, release},
         .volume = volume}
        .renderInto(w, at);
}

} // namespace

// The classic two-note coin.
Wave coin1() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.5f);
    Tone{.waveform = Waveform::Square,
         .startHz = 987.8f,
         .endHz = 987.8f,
         .held = 0.07f,
         .envelope = {0.001f, 0.0f, 1.0f, 0.005f},
         .volume = 0.4f}
        .renderInto(w, 0.0f);
    // Starts at 0.075 s, just as the first note's 0.07 s hold and 0.005 s release run out, so the
    // two notes join without a gap. Its own end is 0.075 + 0.05 + 0.35 = 0.475 s, inside the 0.5 s
    // buffer.
    Tone{.waveform = Waveform::Square,
         .startHz = 1318.5f,
         .endHz = 1318.5f,
         .held = 0.05f,
         .envelope = {0.001f, 0.0f, 1.0f, 0.35f},
         .volume = 0.4f}
        .renderInto(w, 0.075f);
    return finish(w);
}

// A quick bright arpeggio.
Wave coin2() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.5f);
    const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    // The bound repeats the array's size by hand, so change both together. Notes enter at 0,
    // 0.045, 0.09 and 0.135 s, and each still rings when the next begins.
    for (int i = 0; i < 4; ++i)
        bell(w, 0.045f * static_cast<float>(i), notes[i], 0.4f, 0.2f);
    return finish(w);
}

// A sizzling rise.
Wave pepper() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.5f);
    Tone{.waveform = Waveform::Square,
         .startHz = 300.0f,
         .endHz = 1200.0f,
         .held = 0.25f,
         .envelope = {0.01f, 0.05f, 0.8f, 0.1f},
         .volume = 0.35f,
         .duty = 0.25f,
         .vibratoHz = 12.0f,
         .vibratoCents = 30.0f}
        .renderInto(w, 0.0f);
    // The hiss outlasts the sweep: 0.3 + 0.15 = 0.45 s against 0.25 + 0.1 = 0.35 s.
    NoiseBurst{
        .held = 0.3f, .envelope = {0.02f, 0.05f, 0.7f, 0.15f}, .volume = 0.25f, .highHz = 3000.0f, .seed = 21}
        .renderInto(w, 0.0f);
    return finish(w);
}

// A shimmering rising arpeggio over a soft chord.
Wave shield() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.9f);
    const float pad[] = {523.3f, 784.0f};
    for (float hz : pad) {
        // No waveform is named, so the Tone default applies. Both pad notes start together and
        // fade by 0.7 s, after the last bell has ended at 0.24 + 0.02 + 0.3 = 0.56 s.
        Tone{.startHz = hz,
             .endHz = hz,
             .held = 0.4f,
             .envelope = {0.05f, 0.1f, 0.8f, 0.3f},
             .volume = 0.2f,
             .vibratoHz = 7.0f,
             .vibratoCents = 15.0f}
            .renderInto(w, 0.0f);
    }
    const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f};
    for (int i = 0; i < 5; ++i)
        bell(w, 0.06f * static_cast<float>(i), notes[i], 0.3f, 0.3f);
    return finish(w);
}

// Three glugs, then a magic sparkle.
Wave potion() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.8f);
    for (int i = 0; i < 3; ++i) {
        // Each glug starts higher, at 300, 340 and 380 Hz, but all end at 520 Hz, so the sweep
        // narrows as they go. One lasts 0.08 s and they are 0.09 s apart, which leaves a small gap
        // between them.
        Tone{.startHz = 300.0f + 40.0f * static_cast<float>(i),
             .endHz = 520.0f,
             .held = 0.04f,
             .envelope = {0.003f, 0.0f, 1.0f, 0.04f},
             .volume = 0.5f}
            .renderInto(w, 0.09f * static_cast<float>(i));
    }
    // The first bell waits until 0.3 s, after the last glug has finished at 0.18 + 0.08 = 0.26 s.
    const float sparkle[] = {1568.0f, 2093.0f, 2637.0f};
    for (int i = 0; i < 3; ++i)
        bell(w, 0.3f + 0.06f * static_cast<float>(i), sparkle[i], 0.25f, 0.25f);
    return finish(w);
}

// A whoosh that rises into a quick climbing arpeggio: the chicken takes off.
Wave boostStart() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.7f);
    NoiseBurst{.held = 0.25f,
               .envelope = {0.08f, 0.05f, 0.8f, 0.15f},
               .volume = 0.35f,
               .lowStartHz = 800.0f,
               .lowEndHz = 6000.0f,
               .highHz = 300.0f,
               .seed = 22}
        .renderInto(w, 0.0f);
    Tone{.waveform = Waveform::Square,
         .startHz = 220.0f,
         .endHz = 880.0f,
         .held = 0.3f,
         .envelope = {0.01f, 0.05f, 0.7f, 0.05f},
         .volume = 0.25f,
         .duty = 0.25f}
        .renderInto(w, 0.0f);
    // The bells enter from 0.2 s, while the noise and the sweep still sound, so the rise flows
    // into the arpeggio.
    const float notes[] = {784.0f, 987.8f, 1174.7f, 1568.0f};
    for (int i = 0; i < 4; ++i)
        bell(w, 0.2f + 0.05f * static_cast<float>(i), notes[i], 0.3f, 0.18f);
    return finish(w);
}

// The boost winds down: a falling sweep and two settling notes.
Wave boostEnd() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.6f);
    Tone{.waveform = Waveform::Square,
         .startHz = 900.0f,
         .endHz = 260.0f,
         .held = 0.2f,
         .envelope = {0.005f, 0.05f, 0.7f, 0.08f},
         .volume = 0.25f,
         .duty = 0.25f}
        .renderInto(w, 0.0f);
    NoiseBurst{.held = 0.15f,
               .envelope = {0.01f, 0.05f, 0.7f, 0.12f},
               .volume = 0.2f,
               .lowStartHz = 5000.0f,
               .lowEndHz = 700.0f,
               .seed = 23}
        .renderInto(w, 0.0f);
    // Overlaps the last 0.03 s of the sweep, which ends at 0.28 s; the second note ends at 0.33 +
    // 0.02 + 0.2 = 0.55 s.
    bell(w, 0.25f, 784.0f, 0.3f, 0.15f);
    bell(w, 0.33f, 523.3f, 0.3f, 0.2f);
    return finish(w);
}

// The merchant's stall while the chicken waits on a carpet: a soft swelling drone under a
// music-box figure; it starts and ends in silence, so a looping source repeats it as a pulse.
Wave merchantHum() {
    Wave w = Wave::ofSeconds(kEffectRate, 1.6f);
    const float drone[] = {196.0f, 293.7f};
    for (float hz : drone) {
        Tone{.startHz = hz,
             .endHz = hz,
             .held = 0.9f,
             .envelope = {0.35f, 0.1f, 0.8f, 0.3f},
             .volume = 0.22f,
             .vibratoHz = 4.0f,
             .vibratoCents = 12.0f}
            .renderInto(w, 0.0f);
    }
    const float figure[] = {784.0f, 987.8f, 1174.7f, 987.8f};
    // Bells fall at 0.1, 0.4, 0.7 and 1.0 s. The last one ends near 1.24 s and the drone at 1.2 s,
    // leaving about 0.36 s of silence before the buffer ends; longer notes would eat into that
    // pause.
    for (int i = 0; i < 4; ++i)
        bell(w, 0.1f + 0.3f * static_cast<float>(i), figure[i], 0.25f, 0.22f);
    return finish(w);
}

} // namespace sfxgen::effects
