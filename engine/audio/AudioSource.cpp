/*
 * Drives at most one device voice per source through voice_, where 0 means none. Starting stops
 * the old voice first, and stopping clears the id. Asset values arrive through the bindings set up
 * in reflect.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Volume.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AudioSource::reflect(TypeBuilder<AudioSource>& builder) {
    builder.field("clip", &AudioSource::clip_)
        .field("loop", &AudioSource::loop_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .method("Play", &AudioSource::play)
        .method("play", &AudioSource::play)
        .method("Stop", &AudioSource::stop)
        .method("stop", &AudioSource::stop);
    // Volume goes through setVolume so that asset values are clamped like code's.
    FieldBinding volume;
    volume.name = "volume";
    volume.typeName = FieldCodec<float>::typeName();
    volume.load = [](Component& c, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
        float v = 1;
        if (!FieldCodec<float>::read(j, v, ctx, err)) return false;
        static_cast<AudioSource&>(c).setVolume(v);
        return true;
    };
    builder.info().fields.push_back(std::move(volume));
}

void AudioSource::playDelayed(float seconds) {
    // Comes before the checks, so a call on a source that is switched off or has no clip still
    // silences the old voice.
    stop();
    if (!isActiveAndEnabled()) {
        log::info("AudioSource on \"{0}\" is switched off; it does not play", gameObject().name());
        return;
    }
    if (clip_.empty()) return;
    // A negative delay counts as 0.
    voice_ = engine().audio().playDelayed(clip_.id, volume_, loop_, seconds > 0 ? seconds : 0);
}

void AudioSource::stop() {
    if (voice_ == 0) return;
    engine().audio().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    // voice_ keeps its id when a clip ends by itself, so the device has to be asked as well.
    return voice_ != 0 && engine().audio().isPlaying(voice_);
}

void AudioSource::setVolume(float volume) {
    volume_ = clampVolume(volume);
    // Without a voice the clamped value is just kept, and the next play uses it.
    if (voice_ != 0) engine().audio().setVolume(voice_, volume_);
}

float AudioSource::clipLength() const {
    return clip_.empty() ? 0.0f : engine().audio().clipLength(clip_.id);
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

} // namespace engine
