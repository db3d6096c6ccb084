#include "engine/audio/NullAudioDevice.h"

namespace engine {

VoiceId NullAudioDevice::play(const std::string& clipId, float volume, bool loop) {
    const VoiceId id = next_++;
    voices_[id] = {clipId, volume, loop, clipLength(clipId)};
    return id;
}

void NullAudioDevice::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float NullAudioDevice::clipLength(const std::string& clipId) const {
    auto it = lengths_.find(clipId);
    return it == lengths_.end() ? 1.0f : it->second;
}

float NullAudioDevice::voiceVolume(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

void NullAudioDevice::update(float realSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.remaining -= realSeconds;
        if (v.remaining <= 0 && !v.loop) {
            it = voices_.erase(it);
            continue;
        }
        if (v.loop && v.remaining <= 0) v.remaining += clipLength(v.clip);
        ++it;
    }
}

} // namespace engine
