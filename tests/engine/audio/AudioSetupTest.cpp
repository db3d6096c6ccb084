/*
 * Checks audio the way an engine gets it from registerAudioComponents and installAudio: the
 * reflected AudioSource type, the device with its clip lengths, a source made from a template, and
 * the state after shutdown. The fixture writes a sound manifest, a WAV file and a template into
 * scratch folders before it builds the engine on them, so a test body starts with audio installed.
 */
#include "TestWav.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::ScratchDirectory;
using testsupport::TestWav;

namespace {

struct SetupFixture : ::testing::Test {
    ScratchDirectory assets;
    ScratchDirectory sounds;
    // Declared after the two folders, so it is destroyed before them.
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        std::filesystem::create_directories(assets / "sounds");
        std::filesystem::create_directories(assets / "templates");
        ScratchDirectory::write(
            assets / "sounds/manifest.json",
            R"({"sounds": {"music_menu": {"file": "music_menu.wav", "loop": true, "volume": 0.5},
                                               "cluck": {"file": "cluck.wav", "duration": 0.4}}})");
        // Just this sound gets a file, and its manifest entry has no duration. "cluck" is the
        // reverse, so each way of finding a length is tested alone.
        TestWav::write(sounds / "music_menu.wav", 2.0f);
        ScratchDirectory::write(assets / "templates/Music.json", R"({"root": {"name": "Music", "components": [
            {"type": "AudioSource", "clip": "music_menu", "volume": 3, "loop": true, "playOnAwake": true}]}})");
        EngineConfig config;
        config.assetsRoot = assets.path();
        config.soundsDir = sounds.path();
        engine = std::make_unique<Engine>(config);
        registerAudioComponents(engine->types());
        installAudio(*engine);
    }
};

} // namespace

TEST_F(SetupFixture, TheSourceIsRegisteredWithItsFieldsAndMethods) {
    const TypeInfo* type = engine->types().find("AudioSource");
    ASSERT_NE(type, nullptr);
    for (const char* field : {"clip", "volume", "loop", "playOnAwake"})
        EXPECT_NE(type->findField(field), nullptr) << field;
    // Both spellings must stay registered, since callers look methods up by exact name.
    for (const char* method : {"Play", "play", "Stop", "stop"})
        EXPECT_NE(type->findMethod(method), nullptr) << method;
}

TEST_F(SetupFixture, TheInstalledDeviceKnowsClipLengthsFromFilesAndManifest) {
    IAudioDevice& audio = engine->audio();
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(&audio), nullptr);
    EXPECT_NEAR(audio.clipLength("music_menu"), 2.0f, 1e-4);
    EXPECT_NEAR(audio.clipLength("cluck"), 0.4f, 1e-4);
    EXPECT_NE(engine->system<AudioSystem>(), nullptr);
}

TEST_F(SetupFixture, AnAssetSourcePlaysOnAwakeWithItsVolumeClamped) {
    GameObject* music = engine->instantiate(*engine->assets().findTemplate("templates/Music"));
    ASSERT_NE(music, nullptr);
    auto* source = music->getComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    // The template asks for 3, which is cut to 1. The manifest's 0.5 for this clip does not show
    // up in the source's own volume.
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->isPlaying());
    // A source that ignored the loop flag would fall silent after about 20 of these frames.
    for (int i = 0; i < 100; ++i)
        engine->frame(0.1f); // 10 s of a 2 s looping clip
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SetupFixture, MethodsCanBeCalledByName) {
    GameObject& o = engine->world().createObject("button");
    auto& source = o.addComponent<AudioSource>();
    source.setClip({"cluck"});
    const TypeInfo* type = engine->types().find("AudioSource");
    type->findMethod("Play")->call(source, 0);
    EXPECT_TRUE(source.isPlaying());
    type->findMethod("stop")->call(source, 0);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SetupFixture, ShutDownGivesTheEngineBackItsOwnDevice) {
    IAudioDevice* installed = &engine->audio();
    engine->shutdown();
    // The old pointer is compared but not followed, as the device behind it may be gone by now.
    // audio() still has to return a device after shutdown.
    EXPECT_NE(&engine->audio(), installed);
}
