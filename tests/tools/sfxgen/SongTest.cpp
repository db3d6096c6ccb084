/*
 * Renders short parts into songs at a low sample rate, then probes single samples for sound or
 * silence to see where the notes landed.
 */
#include "Song.h"

#include <gtest/gtest.h>

namespace sfxgen {
namespace {

constexpr int kRate = 8000;

// With no attack, decay or release and a legato of 1, a note stops dead at the end of its beats,
// so silence can be compared with exactly 0.
Instrument plain() {
    return Instrument{
        .waveform = Waveform::Square, .envelope = {0.0f, 0.0f, 1.0f, 0.0f}, .volume = 0.5f, .legato = 1.0f};
}

TEST(Song, LastsExactlyItsBeats) {
    Song song(kRate, 120.0f, 8);
    // Eight beats at 120 per minute take 4 seconds.
    EXPECT_EQ(song.finish(0.8f).size(), 4u * kRate);
}

TEST(Song, RepeatsAShortPartToFillTheSong) {
    Song song(kRate, 60.0f, 4);
    ASSERT_TRUE(song.addPart(plain(), "A4:.5 -:1.5"));
    const Wave wave = song.finish(0.5f);
    // Sounds in the first half of beats 0 and 2, silent in between.
    for (float second : {0.25f, 2.25f})
        EXPECT_NE(wave[static_cast<std::size_t>(second * kRate)], 0.0f) << second;
    for (float second : {1.0f, 3.0f})
        EXPECT_EQ(wave[static_cast<std::size_t>(second * kRate)], 0.0f) << second;
}

TEST(Song, FoldsTailsPastTheEndOntoTheStart) {
    Song song(kRate, 60.0f, 4);
    // The note starts at beat 3 and runs to beat 5, one beat past the end, so that last beat is
    // heard again from 0 to 1 s.
    ASSERT_TRUE(song.addPart(plain(), "-:3 A4:2"));
    const Wave wave = song.finish(0.5f);
    EXPECT_NE(wave[static_cast<std::size_t>(0.5f * kRate)], 0.0f);
    EXPECT_EQ(wave[static_cast<std::size_t>(2.0f * kRate)], 0.0f);
}

TEST(Song, RefusesAPartThatDoesNotParse) {
    Song song(kRate, 60.0f, 4);
    EXPECT_FALSE(song.addPart(plain(), "A4 Z9"));
}

} // namespace
} // namespace sfxgen
