/*
 * Plays voices on mixer channels while a voice table keeps their timing, so callers can use it the
 * same way with or without sound. A new voice starts at once or waits for update to start it after
 * its delay. The channel number kept in a voice is only a claim: the pool is asked whether it
 * still holds before a later use. The chunk cache and the channel pool exist together, or not at
 * all when running silently.
 */
#include "platform/sdl/audio/SdlMixerDevice.h"

#include "engine/audio/Volume.h"
#include "engine/log/Log.h"
#include "platform/sdl/audio/ChannelPool.h"
#include "platform/sdl/audio/ChunkCache.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string_view>

namespace platform {
namespace {

void logSilent(std::string_view reason) {
    engine::log::info("audio: {0}", reason);
    engine::log::info("no audio device, running silently");
}

} // namespace

// A failed open may leave some steps done; close undoes those, and the device lives on without
// sound.
SdlMixerDevice::SdlMixerDevice(engine::SoundCatalog catalog, SdlMixerOptions options)
    : catalog_(std::move(catalog)) {
    if (!open(options)) close();
}

SdlMixerDevice::~SdlMixerDevice() {
    close();
}

bool SdlMixerDevice::open(const SdlMixerOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logSilent(SDL_GetError());
        return false;
    }
    // Set at once, so close balances the init even when a later step fails.
    sdlAudioInit_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || (std::string_view(driver) == "dummy" && !options.mixOnDummyDriver)) {
        logSilent(driver ? "the dummy driver makes no sound" : "no audio driver");
        return false;
    }
    // 44100 Hz in stereo, with buffers of 1024 sample frames, about 23 ms each.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logSilent(Mix_GetError());
        return false;
    }
    // Music and long sounds are Ogg Vorbis; without the decoder they play silently.
    oggDecoder_ = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
    if (!oggDecoder_)
        engine::log::error("audio: no Ogg Vorbis decoder ({0}); Ogg sounds play silently", Mix_GetError());
    // Made only once the mixer is open, since the pool allocates channels in its constructor. A
    // non-null channels_ therefore also tells close that the mixer is open.
    chunks_ = std::make_unique<ChunkCache>(catalog_);
    channels_ = std::make_unique<ChannelPool>(options.channels, options.channelLimit);
    engine::log::info("audio: mixing on the \"{0}\" driver with {1} channels", driver, channels_->size());
    return true;
}

// Each step has its own guard, cleared afterwards, so this works after a partial open and does
// nothing when the destructor calls it again.
void SdlMixerDevice::close() {
    const bool mixerOpen = channels_ != nullptr;
    channels_.reset(); // halts every channel before their chunks go
    chunks_.reset();
    if (mixerOpen) Mix_CloseAudio();
    if (oggDecoder_) Mix_Quit();
    oggDecoder_ = false;
    if (sdlAudioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioInit_ = false;
}

engine::VoiceId SdlMixerDevice::playDelayed(const std::string& clipId, float volume, bool loop,
                                            float delaySeconds) {
    engine::Voice v;
    v.clip = clipId;
    v.volume = engine::clampVolume(volume);
    v.loop = loop;
    v.delay = delaySeconds;
    v.length = clipLength(clipId);
    const engine::VoiceId id = voices_.add(std::move(v));
    // Looked up again because v was moved into the table. A voice that still waits is started
    // later by update.
    engine::Voice& added = *voices_.find(id);
    if (added.started) start(id, added);
    return id;
}

// Without a channel the voice stays timed: it "plays" silently for its clip's length.
void SdlMixerDevice::start(engine::VoiceId id, engine::Voice& voice) {
    if (!channels_) return;
    Mix_Chunk* chunk = chunks_->get(voice.clip);
    if (!chunk) return;
    const int channel = channels_->acquire(id);
    if (channel < 0) return;
    // A reused channel keeps the volume of its last voice, so this is set before the sound begins.
    Mix_Volume(channel, mixerVolume(voice));
    if (Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0) < 0) {
        engine::log::error("sound \"{0}\": the mixer refused it: {1}; it plays silently", voice.clip,
                           Mix_GetError());
        return;
    }
    // Stored only once the mixer plays the chunk: from 0 up, isPlaying and dropEnded ask the pool
    // about the voice instead of leaving it to its timing.
    voice.channel = channel;
}

void SdlMixerDevice::stop(engine::VoiceId voice) {
    const engine::Voice* v = voices_.find(voice);
    if (!v) return;
    // If the channel has passed to a newer voice, release does nothing and that voice plays on.
    if (channels_ && v->channel >= 0) channels_->release(v->channel, voice);
    voices_.remove(voice);
}

void SdlMixerDevice::setVolume(engine::VoiceId voice, float volume) {
    engine::Voice* v = voices_.find(voice);
    if (!v) return;
    v->volume = engine::clampVolume(volume);
    applyVolume(voice, *v);
}

bool SdlMixerDevice::isPlaying(engine::VoiceId voice) const {
    const engine::Voice* v = voices_.find(voice);
    if (!v) return false;
    // A waiting or silent voice counts as playing while it is in the table; one on a channel ends
    // with its sound, even before update removes it.
    return v->channel < 0 || channels_->owns(v->channel, voice);
}

void SdlMixerDevice::setListenerVolume(float volume) {
    listener_ = engine::clampVolume(volume);
    // Waiting voices need nothing here: start works out their level from listener_ when they
    // begin.
    for (const auto& [id, v] : voices_.all())
        applyVolume(id, v);
}

void SdlMixerDevice::update(float realSeconds) {
    // Ended voices leave before advance can give their channels to voices that start now.
    dropEnded();
    voices_.advance(realSeconds, [this](engine::VoiceId id, engine::Voice& v) { start(id, v); });
}

void SdlMixerDevice::dropEnded() {
    if (!channels_) return;
    auto& all = voices_.all();
    std::erase_if(all, [this](const auto& item) {
        return item.second.channel >= 0 && !channels_->owns(item.second.channel, item.first);
    });
}

void SdlMixerDevice::applyVolume(engine::VoiceId id, const engine::Voice& voice) const {
    if (channels_ && voice.channel >= 0 && channels_->owns(voice.channel, id))
        Mix_Volume(voice.channel, mixerVolume(voice));
}

int SdlMixerDevice::mixerVolume(const engine::Voice& voice) const {
    // Voice 0.5, clip 0.8 and listener 1 give 0.4; times 128 that is 51.2, set as 51.
    const float level = voice.volume * catalog_.clipVolume(voice.clip) * listener_;
    return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

int SdlMixerDevice::channelOf(engine::VoiceId voice) const {
    const engine::Voice* v = voices_.find(voice);
    return v && v->channel >= 0 && channels_->owns(v->channel, voice) ? v->channel : -1;
}

int SdlMixerDevice::mixerVolumeOf(engine::VoiceId voice) const {
    const int channel = channelOf(voice);
    // A volume of -1 makes Mix_Volume report the current one without changing it.
    return channel < 0 ? -1 : Mix_Volume(channel, -1);
}

int SdlMixerDevice::channelCount() const {
    return channels_ ? channels_->size() : 0;
}

} // namespace platform
