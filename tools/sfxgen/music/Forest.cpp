// Pastoral forest music: G major waltz, 96 bpm, 16 bars of 3/4.
#include "Recipes.h"
#include "Song.h"

namespace sfxgen::music {
namespace {

// Composes a waltz in which a single melody runs over an eight-bar accompaniment. The melody spans
// all 16 bars, while the arpeggio and bass strings hold 8, so two passes of them match it. Every
// bar must total 3 beats, or a part drifts against the others.
constexpr const char* kMelody = "D5 G5 B5 | C6:1.5 B5:.5 A5 | A5:2 F#5 | G5:3 |"
                                " B5 A5 G5 | E5:1.5 F#5:.5 G5 | A5 D5 F#5 | G5:2 D5 |"
                                " B5 D6 B5 | C6 E6 C6 | B5 A5 F#5 | G5:2 B5 |"
                                " E6:1.5 D6:.5 B5 | C6 A5 G5 | F#5 A5 D6 | G5:3";

// Each bar climbs from the chord's root and falls back in six half-beats. Its first note is the
// bass note of the same bar an octave higher, so change the chords in both strings together.
constexpr const char* kArpeggio =
    "G3:.5 B3:.5 D4:.5 G4:.5 D4:.5 B3:.5 | C4:.5 E4:.5 G4:.5 C5:.5 G4:.5 E4:.5 |"
    " D4:.5 F#4:.5 A4:.5 D5:.5 A4:.5 F#4:.5 | G3:.5 B3:.5 D4:.5 G4:.5 D4:.5 B3:.5 |"
    " E3:.5 G3:.5 B3:.5 E4:.5 B3:.5 G3:.5 | C4:.5 E4:.5 G4:.5 C5:.5 G4:.5 E4:.5 |"
    " D4:.5 F#4:.5 A4:.5 D5:.5 A4:.5 F#4:.5 | G3:.5 B3:.5 D4:.5 G4:.5 D4:.5 B3:.5";

constexpr const char* kBass = "G2:3 | C3:3 | D3:3 | G2:3 | E2:3 | C3:3 | D3:3 | G2:3";

} // namespace

Wave forest() {
    // 48 beats are 16 bars of 3, exactly 30 s at 96 bpm.
    Song song(kMusicRate, 96.0f, 48);
    // An echo delay of 1.5 beats is half a bar, so repeats fall midway between beats.
    song.addPart(Instrument{.waveform = Waveform::Triangle,
                            .envelope = {0.04f, 0.1f, 0.8f, 0.12f},
                            .volume = 0.32f,
                            .legato = 0.9f,
                            .vibratoHz = 5.0f,
                            .vibratoCents = 12.0f,
                            .echoes = 1,
                            .echoDelayBeats = 1.5f,
                            .echoGain = 0.25f},
                 kMelody);
    song.addPart(Instrument{.waveform = Waveform::Triangle,
                            .envelope = {0.003f, 0.25f, 0.0f, 0.05f},
                            .volume = 0.2f,
                            .legato = 0.9f},
                 kArpeggio);
    song.addPart(Instrument{.waveform = Waveform::Sine,
                            .envelope = {0.02f, 0.2f, 0.6f, 0.2f},
                            .volume = 0.4f,
                            .legato = 0.9f},
                 kBass);
    // Six steps at 2 per beat fill one waltz bar, with the x on beat 1 and the o strokes on beats
    // 2 and 3.
    song.addDrums(Drum::Shaker, "x.o.o.", 2, 0.08f);
    return song.finish(0.8f);
}

} // namespace sfxgen::music
