/*
 * Plays AudioSource components on a NullAudioDevice, where time passes with the engine's frames,
 * so the end of a clip can be checked without waiting. The fixture gives the device one clip,
 * "half", of 0.5 s, and the world one object; source() adds a source to that object and frames()
 * moves time on. With the default step of 0.125 s the clip lasts four frames, and the frame counts
 * in the tests follow from that.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

struct SourceFixture : ::testing::Test {
    NullAudioDevice device; // outlives the engine, whose shut-down stops the sources
    Engine engine;
    // These references are taken from the engine, so they must be declared after it.
    World& world = engine.world();
    GameObject& object = world.createObject("speaker");

    SourceFixture() {
        device.setClipLength("half", 0.5f);
        engine.setAudioDevice(&device);
    }
    // Every call adds a further AudioSource to the same object, so a test may hold several at
    // once.
    AudioSource& source(const std::string& clip = "half") {
        auto& s = object.addComponent<AudioSource>();
        s.setClip({clip});
        return s;
    }
    // 0.125 is exact in binary, so four steps add up to 0.5 without rounding and a clip ends on a
    // known frame.
    void frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i)
            engine.frame(dt);
    }
};

} // namespace

TEST_F(SourceFixture, VolumeIsKeptWithinZeroAndOneAndReachesThePlayingVoice) {
    AudioSource& s = source();
    s.play();
    const struct {
        float set, expected;
    } cases[] = {{0.5f, 0.5f}, {0.56f, 0.56f}, {1.06f, 1.0f}, {-0.06f, 0.0f}};
    // The voice is already playing, so the device's value shows that a change reaches it without a
    // new play().
    for (const auto& c : cases) {
        s.setVolume(c.set);
        EXPECT_FLOAT_EQ(s.volume(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(device.voiceVolume(s.voice()), c.expected) << c.set;
    }
}

TEST_F(SourceFixture, PlayEndsAfterTheClipAndRestartsTheVoice) {
    AudioSource& s = source();
    EXPECT_FALSE(s.isPlaying());
    s.play();
    frames(3);
    // This comes 0.375 s into the clip. Without a restart the voice would end one frame later;
    // with it, three more frames still play and the fourth ends it. The count of 1 shows that the
    // first voice does not go on beside the second.
    s.play();
    EXPECT_EQ(device.playingCount(), 1u);
    frames(3);
    EXPECT_TRUE(s.isPlaying());
    frames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(SourceFixture, PlayDelayedCountsRealTimeEvenWhileTheGameIsPaused) {
    engine.time().setTimeScale(0);
    AudioSource& s = source();
    s.playDelayed(0.5f);
    EXPECT_TRUE(s.isPlaying()); // a waiting voice already reads as playing
    // The delay of 0.5 s plus the clip of 0.5 s makes eight frames. After seven, 0.875 s have
    // passed and the voice is still in its clip.
    frames(7);
    EXPECT_TRUE(s.isPlaying());
    frames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(SourceFixture, StopEndsTheVoice) {
    AudioSource& s = source();
    s.setLoop(true);
    s.play();
    // 1.25 s is well past the clip's end, so the loop flag is what keeps the voice alive until
    // stop().
    frames(10);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(device.playingCount(), 0u);
}

TEST_F(SourceFixture, SwitchingOffOrDestroyingStopsTheVoice) {
    const struct {
        const char* name;
        std::function<void(World&, GameObject&, AudioSource&)> action;
    } cases[] = {
        {"object off", [](World&, GameObject& o, AudioSource&) { o.setActive(false); }},
        {"component off", [](World&, GameObject&, AudioSource& s) { s.setEnabled(false); }},
        {"component destroyed", [](World& w, GameObject&, AudioSource& s) { w.destroy(s); }},
        {"object destroyed", [](World& w, GameObject& o, AudioSource&) { w.destroy(o); }},
    };
    for (const auto& c : cases) {
        GameObject& o = world.createObject(c.name);
        auto& s = o.addComponent<AudioSource>();
        s.setClip({"half"});
        // Looping rules out that the voice ends by itself and hides a missing stop.
        s.setLoop(true);
        s.play();
        // Also shows that the case before left no voice behind.
        ASSERT_EQ(device.playingCount(), 1u) << c.name;
        c.action(world, o, s);
        // The frame gives a destruction that waits for the end of the frame the chance to happen
        // before the count.
        frames(1);
        EXPECT_EQ(device.playingCount(), 0u) << c.name;
    }
}

TEST_F(SourceFixture, PlayOnAwakePlaysEachTimeTheSourceIsSwitchedOn) {
    // The object is off while the source is set up, so the flag is in place before the first
    // switch-on.
    object.setActive(false);
    AudioSource& s = source();
    s.setPlayOnAwake(true);
    EXPECT_FALSE(s.isPlaying());
    object.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    // Runs the clip to its end, so the play seen below must come from switching the component off
    // and on.
    frames(4);
    EXPECT_FALSE(s.isPlaying());
    s.setEnabled(false);
    s.setEnabled(true);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(SourceFixture, ANewSourceIsSilentByDefault) {
    AudioSource& s = source();
    EXPECT_FALSE(s.playOnAwake());
    EXPECT_FALSE(s.loop());
    EXPECT_FLOAT_EQ(s.volume(), 1.0f);
    EXPECT_EQ(device.playingCount(), 0u);
}

TEST_F(SourceFixture, ASwitchedOffSourceDoesNotPlayAndSaysSo) {
    log::LogCapture capture;
    AudioSource& s = source();
    s.setEnabled(false);
    // A refused play is an Info line and not an error; no voice starts.
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(
        capture.contains(log::Level::Info, "AudioSource on \"speaker\" is switched off; it does not play"));
}

TEST_F(SourceFixture, ClipLengthIsZeroWithoutAKnownClip) {
    EXPECT_FLOAT_EQ(source("half").clipLength(), 0.5f);
    // An unknown clip and an empty clip id both give a length of 0 instead of failing, and play()
    // on the empty one leaves the source silent.
    EXPECT_FLOAT_EQ(source("unknown").clipLength(), 0.0f);
    AudioSource& none = source("");
    EXPECT_FLOAT_EQ(none.clipLength(), 0.0f);
    none.play();
    EXPECT_FALSE(none.isPlaying());
}
