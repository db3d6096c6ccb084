/*
 * Keeps voices as entries in a table and makes no sound; a voice counts as playing while its entry
 * exists.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/Volume.h"

namespace engine {

VoiceId NullAudioDevice::playDelayed(const std::string& clipId, float volume, bool loop, float delaySeconds) {
    Voice v;
    v.clip = clipId;
    v.volume = clampVolume(volume);
    v.loop = loop;
    v.delay = delaySeconds;
    // Taken once at the start, so a later setClipLength does not change this voice.
    v.length = clipLength(clipId);
    return voices_.add(std::move(v));
}

void NullAudioDevice::setVolume(VoiceId voice, float volume) {
    if (Voice* v = voices_.find(voice)) v->volume = clampVolume(volume);
}

void NullAudioDevice::setListenerVolume(float volume) {
    listener_ = clampVolume(volume);
}

float NullAudioDevice::clipLength(const std::string& clipId) const {
    // A length set by hand wins over the catalog's, even when it is 0.
    auto it = lengths_.find(clipId);
    return it != lengths_.end() ? it->second : catalog_.clipLength(clipId);
}

float NullAudioDevice::voiceVolume(VoiceId voice) const {
    const Voice* v = voices_.find(voice);
    return v ? v->volume : 0.0f;
}

} // namespace engine
