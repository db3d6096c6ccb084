/*
 * Tests the voice bookkeeping of NullAudioDevice, which measures playback by the seconds passed to
 * update(). The fixture defines two clips, of 1 s and 0.5 s, and run() feeds time in small steps.
 * The tests then ask when voices end, how volumes are limited and whether ids stay unique.
 */
#include "engine/audio/NullAudioDevice.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

struct NullDeviceFixture : ::testing::Test {
    NullAudioDevice device;
    void SetUp() override {
        device.setClipLength("one", 1.0f);
        device.setClipLength("half", 0.5f);
    }
    void run(float seconds, float step = 0.125f) {
        // The small margin keeps rounding in t from adding a step, which matters for steps such as
        // 0.3 that are not exact in binary.
        for (float t = 0; t < seconds - 1e-4f; t += step)
            device.update(step);
    }
};

} // namespace

TEST_F(NullDeviceFixture, AVoicePlaysForItsClipLengthInRealTime) {
    const VoiceId v = device.play("one", 1, false);
    run(0.875f);
    EXPECT_TRUE(device.isPlaying(v));
    run(0.125f);
    EXPECT_FALSE(device.isPlaying(v));
}

TEST_F(NullDeviceFixture, LoopingVoicesPlayUntilStopped) {
    const VoiceId v = device.play("half", 1, true);
    // The step does not divide the 0.5 s clip, so its end falls inside a step and the loop has to
    // carry on across it.
    run(3.0f, 0.3f);
    EXPECT_TRUE(device.isPlaying(v));
    device.stop(v);
    EXPECT_FALSE(device.isPlaying(v));
    EXPECT_EQ(device.playingCount(), 0u);
}

TEST_F(NullDeviceFixture, ADelayedVoiceReadsAsPlayingAndEndsAfterDelayPlusLength) {
    const VoiceId v = device.playDelayed("half", 1, false, 0.5f);
    EXPECT_TRUE(device.isPlaying(v));
    // Delay and clip make 1 s together, so at 0.875 s the voice is in its last 0.125 s.
    run(0.875f);
    EXPECT_TRUE(device.isPlaying(v));
    run(0.125f);
    EXPECT_FALSE(device.isPlaying(v));
}

TEST_F(NullDeviceFixture, UnknownClipsLastNoTime) {
    EXPECT_FLOAT_EQ(device.clipLength("nothing"), 0.0f);
    // The voice ends at the first update, because its length is 0.
    const VoiceId v = device.play("nothing", 1, false);
    device.update(0.01f);
    EXPECT_FALSE(device.isPlaying(v));
}

TEST_F(NullDeviceFixture, VolumesStayWithinZeroAndOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN fails every ordered comparison, so a clamp has to handle it on purpose; here it must
    // become 0. The same limits apply to setVolume, the listener and the volume given to play().
    const struct { float in, out; } cases[] = {{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}, {nan, 0.0f}};
    const VoiceId v = device.play("one", 1, true);
    for (const auto& c : cases) {
        device.setVolume(v, c.in);
        EXPECT_FLOAT_EQ(device.voiceVolume(v), c.out) << c.in;
        device.setListenerVolume(c.in);
        EXPECT_FLOAT_EQ(device.listenerVolume(), c.out) << c.in;
        EXPECT_FLOAT_EQ(device.voiceVolume(device.play("one", c.in, false)), c.out) << c.in;
    }
}

TEST_F(NullDeviceFixture, VoiceIdsAreNotReused) {
    const VoiceId a = device.play("half", 1, false);
    device.stop(a);
    const VoiceId b = device.play("half", 1, false);
    EXPECT_NE(a, b);
    EXPECT_FALSE(device.isPlaying(a));
    // Id 0 names no voice.
    EXPECT_FALSE(device.isPlaying(0));
}
