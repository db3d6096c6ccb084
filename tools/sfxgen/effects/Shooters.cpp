// Sounds of shooters, projectiles and pattern hazards.
#include "NoiseBurst.h"
#include "Recipes.h"
#include "Tone.h"

namespace sfxgen::effects {
namespace {

// Builds the sounds of shots and hazards, mostly as a pitched Tone for the body with a NoiseBurst
// for the air or impact on top. Each recipe fills a fresh Wave and returns it through finish(),
// which must run after the last layer because it rescales the whole mix. The noise seeds, 41 to
// 46, are fixed and differ from burst to burst, so take an unused one for a new layer.
constexpr float kPeak = 0.9f;

// Has internal linkage, so it doesn't clash with the function of the same name beside the pickup
// recipes. That one has its own kPeak as well; change both to keep the two groups at the same
// peak.
Wave finish(Wave wave) {
    wave.normalize(kPeak);
    return wave;
}

} // namespace

// A soft cork pop: a quick upward blip over a puff of air.
Wave petalPop() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.18f);
    Tone{.startHz = 380.0f,
         .endHz = 900.0f,
         .held = 0.01f,
         .envelope = {0.001f, 0.0f, 1.0f, 0.08f},
         .volume = 0.6f}
        .renderInto(w, 0.0f);
    // Gone after about 0.046 s, roughly half the tone's 0.09 s, so the noise colours only the
    // start of the pop.
    NoiseBurst{.held = 0.006f,
               .envelope = {0.001f, 0.0f, 1.0f, 0.04f},
               .volume = 0.35f,
               .lowStartHz = 3000.0f,
               .lowEndHz = 800.0f,
               .seed = 41}
        .renderInto(w, 0.0f);
    return finish(w);
}

// A wet "ptoo": a falling gurgle with a splash of noise.
Wave spit() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.25f);
    // A vibrato of 45 Hz completes about seven cycles in the 0.16 s this tone lasts, so it is
    // heard as a gurgle and not as a wavering pitch.
    Tone{.waveform = Waveform::Triangle,
         .startHz = 520.0f,
         .endHz = 160.0f,
         .held = 0.04f,
         .envelope = {0.002f, 0.02f, 0.7f, 0.12f},
         .volume = 0.5f,
         .vibratoHz = 45.0f,
         .vibratoCents = 120.0f}
        .renderInto(w, 0.0f);
    NoiseBurst{.held = 0.03f,
               .envelope = {0.002f, 0.01f, 0.6f, 0.1f},
               .volume = 0.3f,
               .lowStartHz = 5000.0f,
               .lowEndHz = 1200.0f,
               .highHz = 600.0f,
               .seed = 42}
        .renderInto(w, 0.0f);
    return finish(w);
}

// A hollow bony clack, twice: the skulls snap shut.
Wave skullStrike() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.35f);
    for (int i = 0; i < 2; ++i) {
        // The second clack comes at 0.09 s, after the first tone has died at 0.005 + 0.07 = 0.075
        // s, so the two stay distinct. It also starts lower, at 240 Hz instead of 300 Hz.
        const float at = 0.09f * static_cast<float>(i);
        Tone{.waveform = Waveform::Square,
             .startHz = 300.0f - 60.0f * static_cast<float>(i),
             .endHz = 120.0f,
             .held = 0.005f,
             .envelope = {0.001f, 0.0f, 1.0f, 0.07f},
             .volume = 0.35f,
             .duty = 0.3f}
            .renderInto(w, at);
        // Seeds 43 and 44 give the two clacks different noise. A third pass would reach 45, which
        // trashDrop() uses.
        NoiseBurst{.held = 0.004f,
                   .envelope = {0.0005f, 0.0f, 1.0f, 0.03f},
                   .volume = 0.4f,
                   .lowStartHz = 6000.0f,
                   .lowEndHz = 2500.0f,
                   .highHz = 1200.0f,
                   .seed = 43u + static_cast<unsigned>(i)}
            .renderInto(w, at);
    }
    return finish(w);
}

// Rubbish tumbling out of a window: a rattle of tin and glass over a dull thump.
Wave trashDrop() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.5f);
    Tone{.startHz = 110.0f,
         .endHz = 60.0f,
         .held = 0.02f,
         .envelope = {0.002f, 0.0f, 1.0f, 0.2f},
         .volume = 0.5f}
        .renderInto(w, 0.0f);
    const float tins[] = {1900.0f, 2600.0f, 1500.0f, 3100.0f};
    // Four pings at 0.04, 0.11, 0.18 and 0.25 s, in an uneven order of pitch so that they rattle
    // instead of forming a scale. Each sags by 3 percent, for example from 1900 to 1843 Hz. The
    // last ends at 0.35 s.
    for (int i = 0; i < 4; ++i)
        Tone{.waveform = Waveform::Triangle,
             .startHz = tins[i],
             .endHz = tins[i] * 0.97f,
             .held = 0.01f,
             .envelope = {0.001f, 0.0f, 1.0f, 0.09f},
             .volume = 0.18f}
            .renderInto(w, 0.04f + 0.07f * static_cast<float>(i));
    NoiseBurst{.held = 0.05f,
               .envelope = {0.002f, 0.05f, 0.5f, 0.2f},
               .volume = 0.3f,
               .lowStartHz = 7000.0f,
               .lowEndHz = 2000.0f,
               .highHz = 800.0f,
               .seed = 45}
        .renderInto(w, 0.02f);
    return finish(w);
}

// A grinding clunk: the sliding wall is about to move.
Wave sliderWarn() {
    Wave w = Wave::ofSeconds(kEffectRate, 0.4f);
    Tone{.waveform = Waveform::Saw,
         .startHz = 90.0f,
         .endHz = 70.0f,
         .held = 0.2f,
         .envelope = {0.01f, 0.05f, 0.8f, 0.1f},
         .volume = 0.4f,
         .vibratoHz = 18.0f,
         .vibratoCents = 80.0f}
        .renderInto(w, 0.0f);
    // Uses the same hold and release as the saw tone, so both layers stop together at 0.3 s.
    NoiseBurst{.held = 0.2f,
               .envelope = {0.01f, 0.05f, 0.7f, 0.1f},
               .volume = 0.2f,
               .lowStartHz = 2500.0f,
               .lowEndHz = 1500.0f,
               .highHz = 300.0f,
               .seed = 46}
        .renderInto(w, 0.0f);
    return finish(w);
}

} // namespace sfxgen::effects
