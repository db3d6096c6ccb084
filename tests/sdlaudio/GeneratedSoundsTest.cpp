/*
 * Loads each sound of the generated catalogue through SDL_mixer, compares its decoded length with
 * the length in the catalogue, and plays it on a device that mixes without a sound card.
 */
#include "engine/audio/SoundCatalog.h"
#include "platform/sdl/audio/ChunkCache.h"
#include "platform/sdl/audio/SdlMixerDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef EGGCLIMB_GENERATED_SOUNDS

TEST(GeneratedSounds, EveryGameSoundLoadsWithTheLengthOfItsHeader) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto catalog = engine::SoundCatalog::load(EGGCLIMB_SOURCE_ASSETS, EGGCLIMB_GENERATED_SOUNDS);
    ASSERT_GT(catalog.size(), 0u);
    platform::SdlMixerOptions options;
    // Without this the dummy driver counts as no device, and no voice would get a channel.
    options.mixOnDummyDriver = true;
    platform::SdlMixerDevice device(catalog, options);
    ASSERT_TRUE(device.hasSound());
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    // SDL_mixer converts clips to the opened format, so lengths follow from that: 44100 Hz, stereo
    // and 16 bits would give 176400 bytes a second.
    const double bytesPerSecond = double(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    platform::ChunkCache chunks(catalog);
    for (const auto& [id, entry] : catalog.entries()) {
        EXPECT_TRUE(entry.fileReadable) << id;
        EXPECT_GT(entry.seconds, 0.0f) << id;
        Mix_Chunk* chunk = chunks.get(id);
        ASSERT_NE(chunk, nullptr) << id;
        EXPECT_NEAR(chunk->alen / bytesPerSecond, entry.seconds, 0.01) << id;
        const engine::VoiceId voice = device.play(id, 1, entry.loop);
        EXPECT_GE(device.channelOf(voice), 0) << id;
    }
}

#endif
