// Cheerful title music: C major, 120 bpm, 16 bars.
#include "Recipes.h"
#include "Song.h"

namespace sfxgen::music {
namespace {

// Composes the title track from a 16-bar melody over bass and off-beat chords written as 8 bars
// each, so the accompaniment fits twice. Bars 9 to 14 of the melody repeat bars 1 to 6, and only
// the endings differ: the first half comes to rest on G5, the second on C6. An edit to the opening
// phrase therefore has to be made in both halves. Each bar totals 4 beats.
constexpr const char* kMelody =
    "E5:.5 G5:.5 C6 B5:.5 G5:.5 E5 | D5:.5 G5:.5 B5 A5:.5 G5:.5 D5 | C5:.5 E5:.5 A5 G5:.5 E5:.5 C5 |"
    " F5 A5 G5:.5 F5:.5 E5 | E5:.5 G5:.5 C6 D6:.5 C6:.5 G5 | B5:.5 A5:.5 G5 D5 G5 |"
    " A5:.5 G5:.5 F5 E5:.5 F5:.5 A5 | G5:2 - G4:.5 B4:.5 |"
    " E5:.5 G5:.5 C6 B5:.5 G5:.5 E5 | D5:.5 G5:.5 B5 A5:.5 G5:.5 D5 | C5:.5 E5:.5 A5 G5:.5 E5:.5 C5 |"
    " F5 A5 G5:.5 F5:.5 E5 | E5:.5 G5:.5 C6 D6:.5 C6:.5 G5 | B5:.5 A5:.5 G5 D5 G5 |"
    " A5:.5 G5:.5 F5:.5 A5:.5 G5 B5 | C6:2 - G5:.5 F5:.5";

// Alternates the root and fifth of each chord. The last bar breaks the pattern with B2, a semitone
// below the C3 that opens the line.
constexpr const char* kBass = "C3 G3 C3 G3 | G2 D3 G2 D3 | A2 E3 A2 E3 | F2 C3 F2 C3 |"
                              " C3 G3 C3 G3 | G2 D3 G2 D3 | F2 C3 F2 C3 | G2 D3 G2 B2";

// Follows the bass bar by bar. In the last bar the top note drops from G4 to F4 for two chords,
// which over the G bass makes a dominant seventh that pulls back to C.
constexpr const char* kChords = "-:.5 C4+E4+G4:.5 -:.5 C4+E4+G4:.5 -:.5 C4+E4+G4:.5 -:.5 C4+E4+G4:.5 |"
                                " -:.5 B3+D4+G4:.5 -:.5 B3+D4+G4:.5 -:.5 B3+D4+G4:.5 -:.5 B3+D4+G4:.5 |"
                                " -:.5 A3+C4+E4:.5 -:.5 A3+C4+E4:.5 -:.5 A3+C4+E4:.5 -:.5 A3+C4+E4:.5 |"
                                " -:.5 A3+C4+F4:.5 -:.5 A3+C4+F4:.5 -:.5 A3+C4+F4:.5 -:.5 A3+C4+F4:.5 |"
                                " -:.5 C4+E4+G4:.5 -:.5 C4+E4+G4:.5 -:.5 C4+E4+G4:.5 -:.5 C4+E4+G4:.5 |"
                                " -:.5 B3+D4+G4:.5 -:.5 B3+D4+G4:.5 -:.5 B3+D4+G4:.5 -:.5 B3+D4+G4:.5 |"
                                " -:.5 A3+C4+F4:.5 -:.5 A3+C4+F4:.5 -:.5 A3+C4+F4:.5 -:.5 A3+C4+F4:.5 |"
                                " -:.5 B3+D4+G4:.5 -:.5 B3+D4+G4:.5 -:.5 B3+D4+F4:.5 -:.5 B3+D4+F4:.5";

} // namespace

Wave menu() {
    // 64 beats are 16 bars of 4, or 32 s at 120 bpm.
    Song song(kMusicRate, 120.0f, 64);
    song.addPart(Instrument{.waveform = Waveform::Square,
                            .envelope = {0.005f, 0.08f, 0.5f, 0.08f},
                            .volume = 0.28f,
                            .duty = 0.25f,
                            .legato = 0.8f,
                            .echoes = 1,
                            .echoDelayBeats = 0.75f,
                            .echoGain = 0.3f},
                 kMelody);
    song.addPart(Instrument{.waveform = Waveform::Triangle,
                            .envelope = {0.005f, 0.1f, 0.7f, 0.05f},
                            .volume = 0.45f,
                            .legato = 0.7f},
                 kBass);
    // Kept at 0.06 against 0.28 for the melody, as three notes sound at once in this part.
    song.addPart(Instrument{.waveform = Waveform::Square,
                            .envelope = {0.005f, 0.05f, 0.4f, 0.04f},
                            .volume = 0.06f,
                            .legato = 0.5f},
                 kChords);
    // Kick on beats 1 and 3, snare on 2 and 4, hat on every half-beat; each pattern is one bar of
    // 16 steps.
    song.addDrums(Drum::Kick, "x.......x.......", 4, 0.5f);
    song.addDrums(Drum::Snare, "....x.......x...", 4, 0.3f);
    song.addDrums(Drum::Hat, "x.x.x.x.x.x.x.x.", 4, 0.12f);
    return song.finish(0.8f);
}

} // namespace sfxgen::music
