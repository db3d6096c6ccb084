#pragma once
// Sound through SDL2_mixer. Every voice, music included, is a chunk on a channel of its
// own: the mixer's single music stream could not crossfade two tracks, and its master
// volume would not reach music. A channel's volume is voice volume x clip level (from
// the manifest) x listener volume.
//
// Without an audio device (opening fails, or SDL's dummy driver) it logs "no audio
// device, running silently" and keeps time like the null device. A clip that fails to
// load plays silently the same way. Clips are WAV or Ogg Vorbis, decoded whole on first
// use. One device per process: the mixer is process-wide.
#include "engine/audio/IAudioDevice.h"
#include "engine/audio/SoundCatalog.h"
#include "engine/audio/VoiceTable.h"
#include "platform/sdl/audio/SdlMixerOptions.h"

#include <memory>

namespace platform {

class ChannelPool;
class ChunkCache;

class SdlMixerDevice : public engine::IAudioDevice {
public:
    explicit SdlMixerDevice(engine::SoundCatalog catalog, SdlMixerOptions options = {});
    ~SdlMixerDevice() override;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    engine::VoiceId playDelayed(const std::string& clipId, float volume, bool loop,
                                float delaySeconds) override;
    void stop(engine::VoiceId voice) override;
    void setVolume(engine::VoiceId voice, float volume) override;
    bool isPlaying(engine::VoiceId voice) const override;
    float clipLength(const std::string& clipId) const override { return catalog_.clipLength(clipId); }
    void setListenerVolume(float volume) override;
    float listenerVolume() const override { return listener_; }
    void update(float realSeconds) override;

    // False: running silently.
    bool hasSound() const { return channels_ != nullptr; }
    // The mixer channel a voice sounds on; -1 when it waits, plays silently or has ended.
    int channelOf(engine::VoiceId voice) const;
    // Mixer volume (0..128) a voice's channel is set to; -1 without a channel.
    int mixerVolumeOf(engine::VoiceId voice) const;
    std::size_t voiceCount() const { return voices_.size(); }
    int channelCount() const;

private:
    bool open(const SdlMixerOptions& options);
    void close();
    void start(engine::VoiceId id, engine::Voice& voice);
    void applyVolume(engine::VoiceId id, const engine::Voice& voice) const;
    int mixerVolume(const engine::Voice& voice) const;
    void dropEnded();

    engine::SoundCatalog catalog_;
    std::unique_ptr<ChunkCache> chunks_;
    std::unique_ptr<ChannelPool> channels_;
    engine::VoiceTable voices_;
    float listener_ = 1;
    bool sdlAudioInit_ = false;
    bool oggDecoder_ = false;
};

} // namespace platform
