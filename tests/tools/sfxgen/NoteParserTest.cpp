/*
 * Covers note text from the bottom up: single pitch names, their frequencies, then whole parts
 * with chords, rests and bars, and finally the tokens that make a part fail.
 */
#include "NoteParser.h"

#include <gtest/gtest.h>

namespace sfxgen {
namespace {

TEST(NoteParser, ReadsPitchNames) {
    struct Case {
        const char* name;
        int midi;
    };
    // C-1 is the lowest case: (-1 + 1) * 12 + 0 = 0, a valid result distinct from an empty
    // optional.
    const Case cases[] = {{"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Bb3", 58}, {"G2", 43}, {"C-1", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NoteParser::midiOf(c.name), c.midi) << c.name;
    for (const char* bad : {"H4", "C", "c4", "C4x", ""})
        EXPECT_FALSE(NoteParser::midiOf(bad)) << bad;
}

TEST(NoteParser, TunesToConcertA) {
    EXPECT_FLOAT_EQ(NoteParser::frequency(69), 440.0f);
    EXPECT_NEAR(NoteParser::frequency(60), 261.63f, 0.01f);
    EXPECT_NEAR(NoteParser::frequency(81), 880.0f, 0.01f);
}

TEST(NoteParser, PlacesNotesChordsAndRestsInBeats) {
    const auto notes = NoteParser::parse("C4 E4:.5 | - G4+B4:2");
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 4u);
    struct Expected {
        float beat;
        float beats;
        int midi;
    };
    // The rest fills beats 1.5 to 2.5 and the bar takes no time, so both chord notes start at 2.5
    // and the part ends at 4.5.
    const Expected expected[] = {{0.0f, 1.0f, 60}, {1.0f, 0.5f, 64}, {2.5f, 2.0f, 67}, {2.5f, 2.0f, 71}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ((*notes)[i].beat, expected[i].beat) << i;
        EXPECT_FLOAT_EQ((*notes)[i].beats, expected[i].beats) << i;
        EXPECT_EQ((*notes)[i].midi, expected[i].midi) << i;
    }
    EXPECT_FLOAT_EQ(NoteParser::lengthOf("C4 E4:.5 | - G4+B4:2"), 4.5f);
}

TEST(NoteParser, RejectsMalformedTokens) {
    for (const char* bad : {"C4:", "C4:0", "C4:x", "Q4", "C4+:1"})
        EXPECT_FALSE(NoteParser::parse(bad)) << bad;
}

} // namespace
} // namespace sfxgen
