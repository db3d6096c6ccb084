// Sounds of the forest boss's arena.
#include "NoiseBurst.h"
#include "Recipes.h"
#include "Tone.h"

namespace sfxgen::effects {
namespace {

constexpr float kPeak = 0.9f;

Wave finish(Wave wave) {
    wave.normalize(kPeak);
    return wave;
}

} // namespace

// A deep wooden growl: a low saw that sags with a rasp of bark over it.
Wave bossRoar() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.95f);
    Tone{.waveform = Waveform::Saw,
         .startHz = 120.0f,
         .endHz = 70.0f,
         .held = 0.45f,
         .envelope = {0.05f, 0.1f, 0.8f, 0.3f},
         .volume = 0.55f,
         .vibratoHz = 22.0f,
         .vibratoCents = 140.0f}
        .renderInto(w, 0.0f);
    NoiseBurst{.held = 0.4f,
               .envelope = {0.05f, 0.1f, 0.6f, 0.3f},
               .volume = 0.3f,
               .lowStartHz = 1800.0f,
               .lowEndHz = 500.0f,
               .highHz = 120.0f,
               .seed = 61}
        .renderInto(w, 0.0f);
    return finish(w);
}

// A long hiss that thins out: the snakes come out of the walls.
Wave snakeHiss() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.7f);
    NoiseBurst{.held = 0.35f,
               .envelope = {0.04f, 0.05f, 0.8f, 0.25f},
               .volume = 0.6f,
               .lowStartHz = 9000.0f,
               .lowEndHz = 6000.0f,
               .highHz = 3500.0f,
               .seed = 62}
        .renderInto(w, 0.0f);
    return finish(w);
}

// A heavy clunk and a spring: the lever flips and lets its spike go.
Wave leverPull() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.45f);
    Tone{.waveform = Waveform::Square,
         .startHz = 220.0f,
         .endHz = 140.0f,
         .held = 0.01f,
         .envelope = {0.001f, 0.0f, 1.0f, 0.08f},
         .volume = 0.4f,
         .duty = 0.35f}
        .renderInto(w, 0.0f);
    Tone{.startHz = 300.0f,
         .endHz = 1400.0f,
         .held = 0.12f,
         .envelope = {0.005f, 0.02f, 0.7f, 0.15f},
         .volume = 0.35f,
         .vibratoHz = 30.0f,
         .vibratoCents = 60.0f}
        .renderInto(w, 0.08f);
    return finish(w);
}

} // namespace sfxgen::effects
