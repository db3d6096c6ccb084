#pragma once
// The mixer's channels and which voice each one was last given to. A channel belongs
// to a voice only while it still plays for it, so a channel reused by a newer voice
// never makes an older one read as playing. Polled from the main thread: the mixer's
// finish callback runs on the audio thread and carries no context, so it is not used.
#include "engine/audio/IAudioDevice.h"

#include <vector>

namespace platform {

class ChannelPool {
public:
    // Allocates `initial` mixer channels; grows by doubling up to `limit`.
    ChannelPool(int initial, int limit);
    ~ChannelPool();
    ChannelPool(const ChannelPool&) = delete;
    ChannelPool& operator=(const ChannelPool&) = delete;

    // A silent channel, now owned by `voice`; -1 when all `limit` channels play.
    int acquire(engine::VoiceId voice);
    // Halts the channel if `voice` still owns it.
    void release(int channel, engine::VoiceId voice);
    bool owns(int channel, engine::VoiceId voice) const;
    int size() const { return static_cast<int>(owner_.size()); }

private:
    int findSilent() const;
    bool grow();
    std::vector<engine::VoiceId> owner_;
    int limit_;
};

} // namespace platform
