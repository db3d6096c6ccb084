// Sounds of the chicken itself.
#include "NoiseBurst.h"
#include "Recipes.h"
#include "Tone.h"

namespace sfxgen::effects {
namespace {

constexpr float kPeak = 0.9f;

// Sets the loudest sample to kPeak, so the volumes inside a recipe only balance its layers against
// each other. Call it after the last layer is added.
Wave finish(Wave wave) {
    wave.normalize(kPeak);
    return wave;
}

} // namespace

// A soft plop as the egg lands, then a small rising bloop.
Wave eggLaid() {
    // The buffer length is a hard limit: renderInto is called without wrapping, so a tone's
    // samples past 0.35 s are dropped.
    Wave w = Wave::ofSeconds(kEffectRate, 0.35f);
    NoiseBurst{.held = 0.003f,
               .envelope = {0.001f, 0.0f, 1.0f, 0.02f},
               .volume = 0.3f,
               .lowStartHz = 3000.0f,
               .lowEndHz = 3000.0f,
               .seed = 11}
        .renderInto(w, 0.0f);
    Tone{.startHz = 520.0f,
         .endHz = 180.0f,
         .held = 0.03f,
         .envelope = {0.002f, 0.0f, 1.0f, 0.12f},
         .volume = 0.8f}
        .renderInto(w, 0.0f);
    // Starts at 0.1 s, once the plop's 0.03 s hold is over, and rises where the plop fell.
    Tone{.waveform = Waveform::Triangle,
         .startHz = 900.0f,
         .endHz = 1400.0f,
         .held = 0.02f,
         .envelope = {0.003f, 0.0f, 1.0f, 0.12f},
         .volume = 0.35f}
        .renderInto(w, 0.1f);
    return finish(w);
}

// "Buk, buk, bawk": two short syllables and a longer throaty one.
Wave cluck() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.5f);
    // The third syllable is placed separately at 0.24 s, so a change of rhythm here means moving
    // that one as well.
    const float starts[] = {0.0f, 0.11f};
    for (float at : starts) {
        Tone{.waveform = Waveform::Square,
             .startHz = 620.0f,
             .endHz = 420.0f,
             .held = 0.04f,
             .envelope = {0.004f, 0.01f, 0.8f, 0.03f},
             .volume = 0.35f,
             .duty = 0.3f}
            .renderInto(w, at);
        NoiseBurst{.held = 0.03f,
                   .envelope = {0.002f, 0.0f, 1.0f, 0.02f},
                   .volume = 0.15f,
                   .lowStartHz = 2500.0f,
                   .lowEndHz = 2500.0f,
                   .highHz = 600.0f,
                   .seed = 12}
            .renderInto(w, at);
    }
    // The vibrato makes the throaty sound: 28 swings a second give about four within the 0.14 s
    // hold, each bending the pitch by up to 80 cents either way, a factor of about 1.047.
    Tone{.waveform = Waveform::Square,
         .startHz = 700.0f,
         .endHz = 480.0f,
         .held = 0.14f,
         .envelope = {0.006f, 0.03f, 0.8f, 0.08f},
         .volume = 0.35f,
         .duty = 0.3f,
         .vibratoHz = 28.0f,
         .vibratoCents = 80.0f}
        .renderInto(w, 0.24f);
    return finish(w);
}

// A thud with a crunch.
Wave hit() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.25f);
    // A fall of exactly two octaves, so the pitch passes 110 Hz halfway through the tone.
    Tone{.waveform = Waveform::Square,
         .startHz = 220.0f,
         .endHz = 55.0f,
         .held = 0.03f,
         .envelope = {0.001f, 0.0f, 1.0f, 0.15f},
         .volume = 0.6f}
        .renderInto(w, 0.0f);
    NoiseBurst{.held = 0.02f,
               .envelope = {0.001f, 0.0f, 1.0f, 0.12f},
               .volume = 0.6f,
               .lowStartHz = 5000.0f,
               .lowEndHz = 800.0f,
               .seed = 13}
        .renderInto(w, 0.0f);
    return finish(w);
}

// Three falling notes and a long sad slide.
Wave death() {
    Wave w = Wave::ofSeconds(kEffectRate, 1.5f);
    // Each note is a semitone below the last, a ratio of about 1.059, and the slide carries on
    // from 329.6 Hz, one semitone further down.
    const float notes[] = {392.0f, 370.0f, 349.2f};
    for (int i = 0; i < 3; ++i) {
        Tone{.waveform = Waveform::Square,
             .startHz = notes[i],
             .endHz = notes[i],
             .held = 0.16f,
             .envelope = {0.005f, 0.05f, 0.7f, 0.04f},
             .volume = 0.45f}
            .renderInto(w, 0.22f * static_cast<float>(i));
    }
    // Begins at 0.66 s, which is 3 * 0.22, the slot a fourth note would take, and ends at 196 Hz,
    // an octave below the first note.
    Tone{.waveform = Waveform::Square,
         .startHz = 329.6f,
         .endHz = 196.0f,
         .held = 0.5f,
         .envelope = {0.005f, 0.05f, 0.7f, 0.3f},
         .volume = 0.45f,
         .vibratoHz = 6.0f,
         .vibratoCents = 40.0f}
        .renderInto(w, 0.66f);
    return finish(w);
}

} // namespace sfxgen::effects
