/*
 * Drives SdlMixerDevice with small generated clips and checks how voices relate to mixer channels.
 * A voice is what the game holds; it may have a channel, wait for one or run silently with channel
 * -1. Silent and delayed voices move on with update, while a voice on a channel ends when the
 * mixer has played its clip, in real time. The tests therefore either step update by exact amounts
 * or wait with SDL_Delay.
 */
#include "platform/sdl/audio/SdlMixerDevice.h"
#include "engine/audio/TestOgg.h"
#include "engine/audio/TestWav.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace engine;
using platform::SdlMixerDevice;
using platform::SdlMixerOptions;
using testsupport::ScratchDirectory;
using testsupport::TestOgg;
using testsupport::TestWav;

namespace {

// The device is declared last, so it is destroyed first, while the sound files and the log capture
// still exist.
struct MixerFixture : ::testing::Test {
    ScratchDirectory sounds;
    log::LogCapture capture;
    std::unique_ptr<SdlMixerDevice> device;

    // The variable belongs to the whole process and one test changes it, so each test sets it
    // again.
    void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // The broken files carry a duration in the manifest because none can be read from them.
    SoundCatalog catalog() {
        TestWav::write(sounds / "short.wav", 0.05f);
        TestWav::write(sounds / "long.wav", 2.0f);
        ScratchDirectory::write(sounds / "broken.wav", "RIFF, but nothing else");
        TestOgg::write(sounds / "tune.ogg", 0.2f);
        ScratchDirectory::write(sounds / "broken.ogg", "OggS, but nothing else");
        return SoundCatalog::fromJson(nlohmann::json::parse(R"({
            "short": {"file": "short.wav"},
            "long": {"file": "long.wav", "volume": 0.5},
            "broken": {"file": "broken.wav", "duration": 0.25},
            "tune": {"file": "tune.ogg"},
            "brokenOgg": {"file": "broken.ogg", "duration": 0.25}})"),
                                      sounds.path());
    }
    // A second call destroys the earlier device, so references returned before it must not be used
    // afterwards.
    SdlMixerDevice& open(SdlMixerOptions options = {}) {
        device = std::make_unique<SdlMixerDevice>(catalog(), options);
        return *device;
    }
    // Mixes for real on the dummy driver, starting with the given number of channels and growing
    // up to the limit.
    SdlMixerDevice& mixing(int channels = 32, int limit = 256) {
        SdlMixerOptions o;
        o.channels = channels;
        o.channelLimit = limit;
        o.mixOnDummyDriver = true;
        SdlMixerDevice& d = open(o);
        EXPECT_TRUE(d.hasSound());
        return d;
    }
};

} // namespace

TEST_F(MixerFixture, WithoutADeviceItRunsSilentlyButKeepsTime) {
    for (const char* driver : {"dummy", "no_such_driver"}) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        capture.clear();
        SdlMixerDevice& d = open();
        EXPECT_FALSE(d.hasSound()) << driver;
        EXPECT_EQ(capture.count(log::Level::Info, "no audio device, running silently"), 1u) << driver;
        // The clip lasts 2 seconds and only update moves it on: it still plays after 1.5 and ends
        // at 1.5 + 0.5.
        const VoiceId v = d.play("long", 1, false);
        EXPECT_TRUE(d.isPlaying(v)) << driver;
        EXPECT_EQ(d.channelOf(v), -1) << driver;
        d.setListenerVolume(0.25f);
        EXPECT_FLOAT_EQ(d.listenerVolume(), 0.25f) << driver;
        d.update(1.5f);
        EXPECT_TRUE(d.isPlaying(v)) << driver;
        d.update(0.5f);
        EXPECT_FALSE(d.isPlaying(v)) << driver;
    }
}

TEST_F(MixerFixture, EachVoiceGetsAChannelOfItsOwn) {
    SdlMixerDevice& d = mixing();
    const VoiceId a = d.play("long", 1, true);
    const VoiceId b = d.play("long", 1, true);
    EXPECT_GE(d.channelOf(a), 0);
    EXPECT_GE(d.channelOf(b), 0);
    EXPECT_NE(d.channelOf(a), d.channelOf(b));
    EXPECT_TRUE(d.isPlaying(a));
    EXPECT_NEAR(d.clipLength("long"), 2.0f, 1e-4);
}

TEST_F(MixerFixture, AStoppedVoiceFreesItsChannelAndAReuseDoesNotReviveIt) {
    SdlMixerDevice& d = mixing();
    const VoiceId a = d.play("long", 1, true);
    const int channel = d.channelOf(a);
    d.stop(a);
    EXPECT_FALSE(d.isPlaying(a));
    const VoiceId b = d.play("long", 1, true);
    // The channel number is used again but the voice id is not, so the old id must stay dead while
    // the new voice plays there.
    EXPECT_EQ(d.channelOf(b), channel);
    EXPECT_FALSE(d.isPlaying(a));
    EXPECT_TRUE(d.isPlaying(b));
    EXPECT_EQ(d.voiceCount(), 1u);
}

TEST_F(MixerFixture, AVoiceEndsWhenItsChannelHasPlayedTheClip) {
    SdlMixerDevice& d = mixing();
    const VoiceId v = d.play("short", 1, false);
    ASSERT_GE(d.channelOf(v), 0);
    // No update is called here, so isPlaying has to notice the channel's end by itself. The 3
    // second cap keeps a stuck channel from hanging the test.
    for (int waited = 0; d.isPlaying(v) && waited < 3000; waited += 10)
        SDL_Delay(10);
    EXPECT_FALSE(d.isPlaying(v));
    // The ended voice is removed from the device's list by update.
    d.update(0.01f);
    EXPECT_EQ(d.voiceCount(), 0u);
}

TEST_F(MixerFixture, ChannelVolumeIsVoiceTimesClipTimesListener) {
    SdlMixerDevice& d = mixing();
    const VoiceId v = d.play("long", 0.5f, true); // clip level 0.5
    const struct {
        float voice, listener;
    } cases[] = {{0.5f, 1.0f}, {1.0f, 0.25f}, {1.0f, 0.0f}, {2.0f, 1.0f}, {0.3f, 0.25f}};
    for (const auto& c : cases) {
        d.setVolume(v, c.voice);
        d.setListenerVolume(c.listener);
        // A voice level above 1 counts as 1, so 2.0 gives 1 x 0.5 x 1 x 128 = 64. The last case
        // gives 0.3 x 0.5 x 0.25 x 128 = 4.8, which must round to 5 and not be cut to 4.
        const float expected = std::min(c.voice, 1.0f) * 0.5f * c.listener * MIX_MAX_VOLUME;
        EXPECT_EQ(d.mixerVolumeOf(v), static_cast<int>(std::lround(expected)))
            << c.voice << " " << c.listener;
    }
}

TEST_F(MixerFixture, ADelayedVoiceTakesAChannelWhenItsTimeComes) {
    SdlMixerDevice& d = mixing();
    const VoiceId v = d.playDelayed("long", 1, false, 0.3f);
    // A waiting voice already counts as playing, though it holds no channel until 0.2 + 0.1
    // reaches the delay of 0.3.
    EXPECT_TRUE(d.isPlaying(v));
    EXPECT_EQ(d.channelOf(v), -1);
    d.update(0.2f);
    EXPECT_EQ(d.channelOf(v), -1);
    d.update(0.1f);
    EXPECT_GE(d.channelOf(v), 0);
}

TEST_F(MixerFixture, ChannelsGrowUntilTheLimitThenVoicesPlaySilently) {
    // Two channels grow to four. The voices loop, so none gives its channel back and the fifth
    // finds nothing free.
    SdlMixerDevice& d = mixing(2, 4);
    std::vector<VoiceId> voices;
    voices.reserve(5);
    for (int i = 0; i < 5; ++i)
        voices.push_back(d.play("long", 1, true));
    EXPECT_EQ(d.channelCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(d.channelOf(voices[static_cast<std::size_t>(i)]), 0) << i;
    EXPECT_EQ(d.channelOf(voices[4]), -1);
    EXPECT_TRUE(d.isPlaying(voices[4]));
    EXPECT_EQ(capture.count(log::Level::Error, "audio: all 4 channels play; a sound plays silently"), 1u);
}

TEST_F(MixerFixture, OggClipsPlayOnAChannelToTheirEnd) {
    SdlMixerDevice& d = mixing();
    // Drops what was logged while opening, so the check for errors below covers this clip alone.
    capture.clear();
    EXPECT_NEAR(d.clipLength("tune"), 0.2f, 1e-4);
    const VoiceId v = d.play("tune", 1, false);
    ASSERT_GE(d.channelOf(v), 0);
    for (int waited = 0; d.isPlaying(v) && waited < 3000; waited += 10)
        SDL_Delay(10);
    EXPECT_FALSE(d.isPlaying(v));
    for (const auto& line : capture.lines())
        EXPECT_NE(line.level, log::Level::Error) << line.text;
}

TEST_F(MixerFixture, UnloadableClipsPlaySilentlyForTheirManifestLength) {
    for (const auto& [id, file] : {std::pair{"broken", "broken.wav"}, std::pair{"brokenOgg", "broken.ogg"}}) {
        SdlMixerDevice& d = mixing();
        capture.clear();
        const std::string logLine =
            "sound \"" + std::string(id) + "\": cannot load " + (sounds / file).string();
        const VoiceId a = d.play(id, 1, false);
        const VoiceId b = d.play(id, 1, false);
        const VoiceId unknown = d.play("nothing", 1, false);
        EXPECT_EQ(d.channelOf(a), -1) << id;
        EXPECT_TRUE(d.isPlaying(b)) << id;
        std::size_t loadErrors = 0;
        for (const auto& line : capture.lines())
            loadErrors += line.text.rfind(logLine, 0) == 0;
        EXPECT_EQ(loadErrors, 1u) << id; // loaded once, remembered as missing
        // The unknown sound has no length and ends at the first update. The broken one lasts its
        // 0.25 seconds: it plays at 0.1 and is over at 0.1 + 0.15.
        d.update(0.1f);
        EXPECT_FALSE(d.isPlaying(unknown)) << id;
        EXPECT_TRUE(d.isPlaying(a)) << id;
        d.update(0.15f);
        EXPECT_FALSE(d.isPlaying(a)) << id;
    }
}
