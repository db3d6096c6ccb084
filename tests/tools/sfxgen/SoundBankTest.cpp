/*
 * Holds the rendered sounds to the shipped manifest: the ids must match the recipes, file
 * extensions must suit the length and kind of sound, and rendering must be repeatable. Effects and
 * music then get separate limits, chosen by the entry's loop flag.
 */
#include "SoundBank.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "Manifest.h"
#include "Recipes.h"

namespace sfxgen {
namespace {

// A manifest that cannot be loaded becomes an empty list, which the first test reports through its
// ASSERT.
std::vector<ManifestEntry> manifest() {
    const auto entries = Manifest::load(EGGCLIMB_SOURCE_ASSETS "/sounds/manifest.json");
    return entries ? *entries : std::vector<ManifestEntry>{};
}

TEST(SoundBank, HasARecipeForEveryManifestSoundAndNoOther) {
    const auto entries = manifest();
    ASSERT_FALSE(entries.empty());
    // Comparing sets ignores order and catches a mismatch in both directions: a sound without a
    // recipe and a recipe without a sound.
    std::set<std::string> ids;
    for (const auto& e : entries)
        ids.insert(e.id);
    std::set<std::string> recipes;
    for (const auto& [id, recipe] : SoundBank::recipes())
        recipes.insert(id);
    EXPECT_EQ(ids, recipes);
}

TEST(SoundBank, MusicAndLongSoundsAreOggAndShortEffectsWav) {
    for (const auto& e : manifest()) {
        // The loop flag is tested first, so music is not rendered just to learn its extension.
        const bool compressed = e.loop || SoundBank::render(e.id)->seconds() >= 1.0f;
        EXPECT_EQ(e.file, e.id + (compressed ? ".ogg" : ".wav"));
    }
}

TEST(SoundBank, RendersTheSameSamplesEveryTime) {
    for (const char* id : {"cluck", "explosion", "music_forest"}) {
        EXPECT_EQ(SoundBank::render(id)->samples(), SoundBank::render(id)->samples()) << id;
    }
}

TEST(SoundBank, EffectsAreShortAndEndInSilence) {
    for (const auto& e : manifest()) {
        if (e.loop) continue;
        const Wave wave = *SoundBank::render(e.id);
        EXPECT_EQ(wave.sampleRate(), kEffectRate) << e.id;
        EXPECT_LE(wave.seconds(), 2.0f) << e.id;
        EXPECT_GT(wave.peak(), 0.5f) << e.id;
        EXPECT_LE(wave.peak(), 1.0f) << e.id;
        // Ending near zero avoids a click when playback stops.
        EXPECT_LT(std::fabs(wave[wave.size() - 1]), 1e-3f) << e.id;
    }
}

TEST(SoundBank, MusicLoopsWithoutASeam) {
    for (const auto& e : manifest()) {
        if (!e.loop) continue;
        const Wave wave = *SoundBank::render(e.id);
        EXPECT_EQ(wave.sampleRate(), kMusicRate) << e.id;
        EXPECT_GE(wave.seconds(), 20.0f) << e.id;
        EXPECT_LE(wave.seconds(), 40.0f) << e.id;
        // The track's own largest jump between neighbouring samples serves as the yardstick for
        // the seam.
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < wave.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(wave[i] - wave[i - 1]));
        // Jumping from the last sample back to the first is no larger than a step inside the track.
        EXPECT_LE(std::fabs(wave[0] - wave[wave.size() - 1]), largestStep) << e.id;
    }
}

} // namespace
} // namespace sfxgen
