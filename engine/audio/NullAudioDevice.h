#pragma once
// Silent audio: voices "play" for their clip's length in real time. Clip lengths come
// from the sound catalog (or setClipLength, for tests); unknown clips last 0 seconds.
#include "engine/audio/IAudioDevice.h"
#include "engine/audio/SoundCatalog.h"
#include "engine/audio/VoiceTable.h"

#include <map>
#include <string>

namespace engine {

class NullAudioDevice : public IAudioDevice {
public:
    NullAudioDevice() = default;
    explicit NullAudioDevice(SoundCatalog catalog) : catalog_(std::move(catalog)) {}

    void setClipLength(const std::string& clipId, float seconds) { lengths_[clipId] = seconds; }

    VoiceId playDelayed(const std::string& clipId, float volume, bool loop, float delaySeconds) override;
    void stop(VoiceId voice) override { voices_.remove(voice); }
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override { return voices_.find(voice) != nullptr; }
    float clipLength(const std::string& clipId) const override;
    void setListenerVolume(float volume) override;
    float listenerVolume() const override { return listener_; }
    void update(float realSeconds) override { voices_.advance(realSeconds, nullptr); }

    // For tests: a voice's own volume (0 when it is not playing), and how many play.
    float voiceVolume(VoiceId voice) const;
    std::size_t playingCount() const { return voices_.size(); }
    const SoundCatalog& catalog() const { return catalog_; }

private:
    SoundCatalog catalog_;
    std::map<std::string, float, std::less<>> lengths_;
    VoiceTable voices_;
    float listener_ = 1;
};

} // namespace engine
