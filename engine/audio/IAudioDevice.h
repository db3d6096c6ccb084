#pragma once
// Sound back end: voices play clips by asset id. A device that cannot make sound plays
// silently but keeps time, so clip lengths and "is playing" behave as with sound.
// Devices live on the main thread; update() runs once per frame with real seconds.
#include <cstdint>
#include <string>

namespace engine {

// 0 is never a voice; ids are not reused while a device lives.
using VoiceId = std::uint32_t;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // Starts a voice after `delaySeconds` of real time (0: at once). A voice waiting for
    // its start already reads as playing. Volumes are kept within 0..1.
    virtual VoiceId playDelayed(const std::string& clipId, float volume, bool loop, float delaySeconds) = 0;
    VoiceId play(const std::string& clipId, float volume, bool loop) {
        return playDelayed(clipId, volume, loop, 0);
    }
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Clip length in seconds; 0 when the clip is unknown.
    virtual float clipLength(const std::string& clipId) const = 0;
    // Scales every voice; kept within 0..1.
    virtual void setListenerVolume(float volume) = 0;
    virtual float listenerVolume() const = 0;
    // Advances the device's clock by real seconds (once per frame).
    virtual void update(float realSeconds) = 0;
};

} // namespace engine
