// Sounds of hazards and bosses.
#include "NoiseBurst.h"
#include "Recipes.h"
#include "Tone.h"

namespace sfxgen::effects {
namespace {

constexpr float kPeak = 0.9f;

// Works on its own copy and brings the peak to kPeak, up or down, so sounds of one layer or
// several end at the same peak.
Wave finish(Wave wave) {
    wave.normalize(kPeak);
    return wave;
}

} // namespace

// A wobbling motor buzz with a metallic hiss.
Wave saw() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.7f);
    // The second oscillator runs 15 cents higher, a factor of about 1.0087: at 180 Hz that is 1.6
    // Hz apart, which makes the buzz beat slowly under the fast 30 Hz vibrato.
    Tone{.waveform = Waveform::Saw,
         .startHz = 180.0f,
         .endHz = 220.0f,
         .held = 0.45f,
         .envelope = {0.02f, 0.05f, 0.8f, 0.15f},
         .volume = 0.35f,
         .vibratoHz = 30.0f,
         .vibratoCents = 60.0f,
         .detuneCents = 15.0f}
        .renderInto(w, 0.0f);
    // Shares the motor's hold and envelope values so that hiss and buzz swell and fade together;
    // change them as a pair.
    NoiseBurst{
        .held = 0.45f, .envelope = {0.02f, 0.05f, 0.8f, 0.15f}, .volume = 0.2f, .highHz = 4000.0f, .seed = 31}
        .renderInto(w, 0.0f);
    return finish(w);
}

// Two-tone alarm, three times.
Wave warning() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.9f);
    // Six beeps make three high-low pairs. They start every 0.15 s, the last at 0.75, so the 0.9 s
    // buffer gives each the same room.
    for (int i = 0; i < 6; ++i) {
        const float hz = i % 2 == 0 ? 880.0f : 660.0f;
        Tone{.waveform = Waveform::Square,
             .startHz = hz,
             .endHz = hz,
             .held = 0.1f,
             .envelope = {0.003f, 0.02f, 0.8f, 0.02f},
             .volume = 0.35f}
            .renderInto(w, 0.15f * static_cast<float>(i));
    }
    return finish(w);
}

// A short falling "pew".
Wave shot() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.2f);
    // The sweep is exponential, so the pitch is already down to about 555 Hz at half time.
    Tone{.waveform = Waveform::Square,
         .startHz = 1400.0f,
         .endHz = 220.0f,
         .held = 0.02f,
         .envelope = {0.001f, 0.0f, 1.0f, 0.13f},
         .volume = 0.4f}
        .renderInto(w, 0.0f);
    NoiseBurst{.held = 0.005f,
               .envelope = {0.001f, 0.0f, 1.0f, 0.03f},
               .volume = 0.3f,
               .lowStartHz = 6000.0f,
               .lowEndHz = 6000.0f,
               .seed = 32}
        .renderInto(w, 0.0f);
    return finish(w);
}

// A rumble that darkens as it fades, over a falling sub tone.
Wave explosion() {
    Wave w = Wave::ofSeconds(kEffectRate, 1.2f);
    // The three layers' volumes add up to 1.9. Float samples can hold an overshoot while they are
    // mixed, and finish scales it away at the end.
    NoiseBurst{.held = 0.05f,
               .envelope = {0.002f, 0.0f, 1.0f, 1.0f},
               .volume = 0.9f,
               .lowStartHz = 4000.0f,
               .lowEndHz = 150.0f,
               .seed = 33}
        .renderInto(w, 0.0f);
    NoiseBurst{.held = 0.02f,
               .envelope = {0.001f, 0.0f, 1.0f, 0.25f},
               .volume = 0.3f,
               .lowStartHz = 8000.0f,
               .lowEndHz = 8000.0f,
               .highHz = 2000.0f,
               .seed = 34}
        .renderInto(w, 0.0f);
    // Falling by equal ratios, 90 to 30 Hz passes 52 Hz at half time, not 60.
    Tone{.startHz = 90.0f,
         .endHz = 30.0f,
         .held = 0.05f,
         .envelope = {0.002f, 0.0f, 1.0f, 0.6f},
         .volume = 0.7f}
        .renderInto(w, 0.0f);
    return finish(w);
}

// A sharp snap with a tiny rubber squeak.
Wave balloonPop() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.15f);
    NoiseBurst{.held = 0.004f,
               .envelope = {0.0005f, 0.0f, 1.0f, 0.05f},
               .volume = 0.9f,
               .lowStartHz = 10000.0f,
               .lowEndHz = 10000.0f,
               .highHz = 1500.0f,
               .seed = 35}
        .renderInto(w, 0.0f);
    // Starts together with the snap, at a third of its volume, so it colours the pop rather than
    // following it.
    Tone{.startHz = 1800.0f,
         .endHz = 600.0f,
         .held = 0.005f,
         .envelope = {0.001f, 0.0f, 1.0f, 0.06f},
         .volume = 0.3f}
        .renderInto(w, 0.0f);
    return finish(w);
}

} // namespace sfxgen::effects
