/*
 * Lends silent mixer channels to voices; the index into owner_ is the channel number, and 0 there
 * marks a channel given to no voice.
 */
#include "platform/sdl/audio/ChannelPool.h"

#include "engine/log/Log.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace platform {

// The count the mixer returns sizes owner_, not the one asked for. An initial 32 with a limit of 8
// asks for 8.
ChannelPool::ChannelPool(int initial, int limit) : limit_(std::max(1, limit)) {
    owner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(std::clamp(initial, 1, limit_))), 0);
}

ChannelPool::~ChannelPool() {
    Mix_HaltChannel(-1);
}

int ChannelPool::acquire(engine::VoiceId voice) {
    int channel = findSilent();
    if (channel < 0 && grow()) channel = findSilent();
    if (channel < 0) return -1;
    // Overwrites the id of a voice that has ended, which ends its claim to the channel.
    owner_[static_cast<std::size_t>(channel)] = voice;
    return channel;
}

void ChannelPool::release(int channel, engine::VoiceId voice) {
    if (!owns(channel, voice)) return;
    Mix_HaltChannel(channel);
    owner_[static_cast<std::size_t>(channel)] = 0;
}

bool ChannelPool::owns(int channel, engine::VoiceId voice) const {
    if (channel < 0 || channel >= size() || owner_[static_cast<std::size_t>(channel)] != voice) return false;
    return Mix_Playing(channel) != 0;
}

int ChannelPool::findSilent() const {
    for (int c = 0; c < size(); ++c)
        if (!Mix_Playing(c)) return c;
    return -1;
}

bool ChannelPool::grow() {
    if (size() >= limit_) {
        engine::log::error("audio: all {0} channels play; a sound plays silently", size());
        return false;
    }
    // With a limit of 256, 32 channels become 64, and 200 become 256.
    const int wanted = std::min(limit_, size() * 2);
    owner_.resize(static_cast<std::size_t>(Mix_AllocateChannels(wanted)), 0);
    return true;
}

} // namespace platform
