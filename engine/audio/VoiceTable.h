#pragma once
// Voice bookkeeping shared by the devices: ids, start delays and, for voices without
// a mixer channel, their clip time. Counting real time here is what lets a silent
// device answer "is playing" exactly like one with sound.
#include "engine/audio/IAudioDevice.h"
#include "engine/audio/Voice.h"

#include <functional>
#include <unordered_map>

namespace engine {

class VoiceTable {
public:
    using StartFn = std::function<void(VoiceId, Voice&)>;

    VoiceId add(Voice voice);
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void remove(VoiceId id) { voices_.erase(id); }
    void clear() { voices_.clear(); }
    std::size_t size() const { return voices_.size(); }
    std::unordered_map<VoiceId, Voice>& all() { return voices_; }
    const std::unordered_map<VoiceId, Voice>& all() const { return voices_; }

    // Counts delays and clip time down. A voice whose delay runs out is handed to
    // `onStart` (which may give it a channel); a timed voice past its clip is removed
    // unless it loops. Voices on a channel are left to their device.
    void advance(float seconds, const StartFn& onStart);

private:
    static bool advanceTimed(Voice& voice, float seconds);
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

} // namespace engine
