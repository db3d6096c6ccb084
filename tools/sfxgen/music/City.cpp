// Upbeat city music: A minor, 132 bpm, 16 bars.
#include "Recipes.h"
#include "Song.h"

namespace sfxgen::music {
namespace {

// Composes the city track from note strings and drum patterns that a Song turns into one Wave. A
// token is a pitch or a rest, with its length in beats after the colon, or one beat if none is
// given; a plus sign stacks notes. Every bar must add up to 4 beats. The melody has 8 bars and the
// bass and chords 4, so whole passes of each fit the 16-bar song.
constexpr const char* kMelody =
    "A4:.5 C5:.5 E5:.5 A5 G5:.5 E5 | F5:.5 E5:.5 C5:.5 A4:1.5 - | G4:.5 C5:.5 E5:.5 G5 E5:.5 C5:.5 D5:.5 |"
    " D5 B4:.5 G4:.5 - B4:.5 D5:.5 | E5:.5 A5:.5 C6 B5:.5 A5:.5 G5 | A5:.5 F5:.5 C5 -:.5 F5:.5 A5 |"
    " G5:.5 E5:.5 C5:.5 E5:.5 G5 C6 | B5:1.5 A5:.5 G5 -";

// Octave jumps on the roots A, F, C and G; the closing B2 and B3 lead back up to A.
constexpr const char* kBass = "A2:.5 A3:.5 A2:.5 A3:.5 A2:.5 A3:.5 A2:.5 A3:.5 |"
                              " F2:.5 F3:.5 F2:.5 F3:.5 F2:.5 F3:.5 F2:.5 F3:.5 |"
                              " C3:.5 C4:.5 C3:.5 C4:.5 C3:.5 C4:.5 C3:.5 C4:.5 |"
                              " G2:.5 G3:.5 G2:.5 G3:.5 G2:.5 G3:.5 B2:.5 B3:.5";

// Chords sit on the off-beats, between the bass's low notes. Neighbouring chords share tones: from
// the first to the second bar only E4 moves, to F4.
constexpr const char* kChords = "-:.5 A3+C4+E4:.5 -:.5 A3+C4+E4:.5 -:.5 A3+C4+E4:.5 -:.5 A3+C4+E4:.5 |"
                                " -:.5 A3+C4+F4:.5 -:.5 A3+C4+F4:.5 -:.5 A3+C4+F4:.5 -:.5 A3+C4+F4:.5 |"
                                " -:.5 G3+C4+E4:.5 -:.5 G3+C4+E4:.5 -:.5 G3+C4+E4:.5 -:.5 G3+C4+E4:.5 |"
                                " -:.5 G3+B3+D4:.5 -:.5 G3+B3+D4:.5 -:.5 G3+B3+D4:.5 -:.5 G3+B3+D4:.5";

} // namespace

Wave city() {
    // 64 beats are 16 bars of 4, about 29 s at 132 bpm.
    Song song(kMusicRate, 132.0f, 64);
    song.addPart(Instrument{.waveform = Waveform::Saw,
                            .envelope = {0.005f, 0.1f, 0.5f, 0.06f},
                            .volume = 0.2f,
                            .legato = 0.7f,
                            .detuneCents = 12.0f,
                            .echoes = 1,
                            .echoDelayBeats = 0.5f,
                            .echoGain = 0.3f},
                 kMelody);
    song.addPart(Instrument{.waveform = Waveform::Square,
                            .envelope = {0.003f, 0.08f, 0.6f, 0.03f},
                            .volume = 0.28f,
                            .legato = 0.6f},
                 kBass);
    song.addPart(Instrument{.waveform = Waveform::Square,
                            .envelope = {0.003f, 0.04f, 0.3f, 0.03f},
                            .volume = 0.06f,
                            .duty = 0.25f,
                            .legato = 0.4f},
                 kChords);
    // Sixteen steps at 4 per beat make one bar: the kick lands on every beat, the snare on beats 2
    // and 4 with an extra stroke on the last step.
    song.addDrums(Drum::Kick, "x...x...x...x...", 4, 0.55f);
    song.addDrums(Drum::Snare, "....x.......x..o", 4, 0.35f);
    song.addDrums(Drum::Hat, "xoxoxoxoxoxoxoxo", 4, 0.1f);
    return song.finish(0.8f);
}

} // namespace sfxgen::music
