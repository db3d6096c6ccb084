// Sounds of buttons and purchases.
#include "NoiseBurst.h"
#include "Recipes.h"
#include "Tone.h"

namespace sfxgen::effects {
namespace {

constexpr float kPeak = 0.9f;

// Runs last in each recipe here, since a layer added afterwards could push the peak past kPeak.
Wave finish(Wave wave) {
    wave.normalize(kPeak);
    return wave;
}

} // namespace

// "Ka-ching": a click, then a ringing major chord.
Wave purchaseOk() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.8f);
    NoiseBurst{
        .held = 0.01f, .envelope = {0.001f, 0.0f, 1.0f, 0.04f}, .volume = 0.4f, .highHz = 2500.0f, .seed = 41}
        .renderInto(w, 0.0f);
    // Struck with the click, at the same 1568 Hz as the chord's middle note, so it leads into the
    // chord.
    Tone{.waveform = Waveform::Square,
         .startHz = 1568.0f,
         .endHz = 1568.0f,
         .held = 0.03f,
         .envelope = {0.001f, 0.0f, 1.0f, 0.05f},
         .volume = 0.3f}
        .renderInto(w, 0.0f);
    // E, G and C: a C major chord with its root on top. All three start at 0.08 s and are summed,
    // so their volumes of 0.25 add up to 0.75.
    const float chord[] = {1318.5f, 1568.0f, 2093.0f};
    for (float hz : chord) {
        Tone{.startHz = hz,
             .endHz = hz,
             .held = 0.05f,
             .envelope = {0.002f, 0.0f, 1.0f, 0.5f},
             .volume = 0.25f,
             .vibratoHz = 5.0f,
             .vibratoCents = 10.0f}
            .renderInto(w, 0.08f);
    }
    return finish(w);
}

// Two low, rough buzzes going down.
Wave purchaseFail() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.55f);
    // The second oscillator, 20 cents up, is about 2.6 Hz away at 220 Hz, and the drift between
    // the two square waves roughens the tone.
    Tone{.waveform = Waveform::Square,
         .startHz = 220.0f,
         .endHz = 210.0f,
         .held = 0.14f,
         .envelope = {0.003f, 0.02f, 0.8f, 0.03f},
         .volume = 0.35f,
         .detuneCents = 20.0f}
        .renderInto(w, 0.0f);
    // 165 Hz is three quarters of 220, a fourth lower. It starts at 0.2 s, after the first buzz's
    // 0.14 s hold.
    Tone{.waveform = Waveform::Square,
         .startHz = 165.0f,
         .endHz = 155.0f,
         .held = 0.22f,
         .envelope = {0.003f, 0.02f, 0.8f, 0.06f},
         .volume = 0.35f,
         .detuneCents = 20.0f}
        .renderInto(w, 0.2f);
    return finish(w);
}

// A tiny tick.
Wave click() {
    // The whole tick has 0.06 s, or 2646 samples, and any part of the tone past that is cut off.
    Wave w = Wave::ofSeconds(kEffectRate, 0.06f);
    Tone{.startHz = 2000.0f,
         .endHz = 1200.0f,
         .held = 0.005f,
         .envelope = {0.0005f, 0.0f, 1.0f, 0.03f},
         .volume = 0.5f}
        .renderInto(w, 0.0f);
    NoiseBurst{.held = 0.002f,
               .envelope = {0.0005f, 0.0f, 1.0f, 0.01f},
               .volume = 0.3f,
               .highHz = 3000.0f,
               .seed = 42}
        .renderInto(w, 0.0f);
    return finish(w);
}

// Air rushing past: noise that swells, brightening, and fades.
Wave whoosh() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.5f);
    // With a single layer there is nothing to balance, and finish sets the peak to 0.9 whatever
    // volume says.
    NoiseBurst{.held = 0.2f,
               .envelope = {0.15f, 0.0f, 1.0f, 0.25f},
               .volume = 0.7f,
               .lowStartHz = 300.0f,
               .lowEndHz = 6000.0f,
               .highHz = 200.0f,
               .seed = 43}
        .renderInto(w, 0.0f);
    return finish(w);
}

} // namespace sfxgen::effects
