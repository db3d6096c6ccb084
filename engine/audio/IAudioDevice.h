#pragma once
// Sound back end: voices play clips by asset id. The null device plays silently but
// keeps time, so clip lengths and "is playing" behave as with sound.
#include <cstdint>
#include <string>

namespace engine {

using VoiceId = std::uint32_t;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual VoiceId play(const std::string& clipId, float volume, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Clip length in seconds; 0 when the clip is unknown.
    virtual float clipLength(const std::string& clipId) const = 0;
    virtual void setListenerVolume(float volume) = 0;
    virtual float listenerVolume() const = 0;
    // Advances the device's clock by real seconds (once per frame).
    virtual void update(float realSeconds) = 0;
};

} // namespace engine
