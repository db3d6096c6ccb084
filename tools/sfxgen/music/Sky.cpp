// Airy sky music: C major over F-G-Em-Am, 90 bpm, 12 bars, with bells and a soft pad.
#include "Recipes.h"
#include "Song.h"

namespace sfxgen::music {
namespace {

// Composes a slow track in which a 12-bar melody floats over a 4-bar chord cycle. Pad, arpeggio
// and bass each spell that cycle once, in 16 beats, so three passes fit the song. All three must
// change chord in the same bar, so edit them together.
constexpr const char* kMelody = "A5:2 C6 E6 | D6:3 B5 | G5:2 B5 D6 | C6:4 |"
                                " A5 G5 A5 C6 | B5:2 D6:2 | E6:1.5 D6:.5 B5:2 | A5:4 |"
                                " F5 A5 C6 F6 | E6:2 D6 B5 | G5 B5 E6 D6 | A5:2 E5:2";

constexpr const char* kPad = "F3+A3+C4+E4:4 | G3+B3+D4:4 | E3+G3+B3+D4:4 | A3+C4+E4+G4:4";

// One note per beat in the order root, fifth, third, fifth, for example F5 C6 A5 C6 over F.
constexpr const char* kArpeggio = "F5 C6 A5 C6 | G5 D6 B5 D6 | E5 B5 G5 B5 | A5 E6 C6 E6";

constexpr const char* kBass = "F2:4 | G2:4 | E2:4 | A2:4";

} // namespace

Wave sky() {
    // 48 beats are 12 bars of 4, or 32 s at 90 bpm.
    Song song(kMusicRate, 90.0f, 48);
    // With a beat of 0.67 s, the 1.5-beat delay puts the echoes about 1 s apart.
    song.addPart(Instrument{.waveform = Waveform::Sine,
                            .envelope = {0.005f, 0.6f, 0.2f, 0.8f},
                            .volume = 0.32f,
                            .legato = 0.9f,
                            .echoes = 2,
                            .echoDelayBeats = 1.5f,
                            .echoGain = 0.35f},
                 kMelody);
    // The long attack and release, 0.6 and 0.9 s, blur the chord changes; a bar lasts about 2.67
    // s, which leaves room for the slow swell.
    song.addPart(Instrument{.waveform = Waveform::Triangle,
                            .envelope = {0.6f, 0.5f, 0.7f, 0.9f},
                            .volume = 0.09f,
                            .legato = 0.95f,
                            .detuneCents = 10.0f},
                 kPad);
    song.addPart(Instrument{.waveform = Waveform::Triangle,
                            .envelope = {0.005f, 0.2f, 0.0f, 0.1f},
                            .volume = 0.08f,
                            .legato = 0.9f,
                            .echoes = 1,
                            .echoDelayBeats = 0.75f,
                            .echoGain = 0.4f},
                 kArpeggio);
    song.addPart(Instrument{.waveform = Waveform::Sine,
                            .envelope = {0.1f, 0.3f, 0.6f, 0.5f},
                            .volume = 0.35f,
                            .legato = 0.95f},
                 kBass);
    // Two steps at 2 per beat make a one-beat pattern that sounds only on the off-beat.
    song.addDrums(Drum::Shaker, ".x", 2, 0.04f);
    return song.finish(0.8f);
}

} // namespace sfxgen::music
