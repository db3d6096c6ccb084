#pragma once
// Plays one clip through the engine's audio device, like a common engine's audio source.
//
//   auto& music = object.addComponent<engine::AudioSource>();
//   music.setClip({"music_menu"});
//   music.setLoop(true);
//   music.playDelayed(0.5f);   // real seconds: pausing the game does not hold the delay
//   music.setVolume(music.volume() - 0.06f);  // kept within 0..1, heard at once
//
// A source owns at most one voice: play() restarts it. Switching the component or its
// object off, or destroying it, stops the voice. playOnAwake (default false, so that a
// source only sounds when an asset or code asks for it) plays each time the source is
// switched on. The listener volume of the device scales every source.
#include "engine/assets/AssetRefs.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T> class TypeBuilder;

class AudioSource : public Component {
public:
    static void reflect(TypeBuilder<AudioSource>& builder);

    void play() { playDelayed(0); }
    void playDelayed(float seconds);
    void stop();
    // True from play() (also while a delay runs) until the clip ends or stop().
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);
    const SoundRef& clip() const { return clip_; }
    // A new clip is heard from the next play().
    void setClip(SoundRef clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    // Takes effect from the next play().
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Seconds; 0 without a clip or when the clip is unknown.
    float clipLength() const;
    // The device's voice of the last play(); 0 when none.
    VoiceId voice() const { return voice_; }

    void onEnable() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    SoundRef clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    VoiceId voice_ = 0;
};

} // namespace engine
