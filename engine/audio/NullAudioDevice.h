#pragma once
// Silent audio: voices "play" for their clip's length in real time.
#include "engine/audio/IAudioDevice.h"

#include <map>
#include <string>
#include <unordered_map>

namespace engine {

class NullAudioDevice : public IAudioDevice {
public:
    void setClipLength(const std::string& clipId, float seconds) { lengths_[clipId] = seconds; }

    VoiceId play(const std::string& clipId, float volume, bool loop) override;
    void stop(VoiceId voice) override { voices_.erase(voice); }
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override { return voices_.count(voice) > 0; }
    float clipLength(const std::string& clipId) const override;
    void setListenerVolume(float volume) override { listener_ = volume; }
    float listenerVolume() const override { return listener_; }
    void update(float realSeconds) override;

    float voiceVolume(VoiceId voice) const;
    std::size_t playingCount() const { return voices_.size(); }

private:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        float remaining;
    };
    std::map<std::string, float, std::less<>> lengths_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    float listener_ = 1;
};

} // namespace engine
