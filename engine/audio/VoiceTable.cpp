#include "engine/audio/VoiceTable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame deltas summed in float miss exact thresholds by rounding errors (0.3 - 0.2 - 0.1 > 0).
constexpr float kSlack = 1e-5f;

} // namespace

VoiceId VoiceTable::add(Voice voice) {
    voice.started = !(voice.delay > 0); // NaN starts at once too
    if (voice.started) voice.delay = 0;
    voice.remaining = voice.length;
    const VoiceId id = next_++;
    if (next_ == 0) next_ = 1;
    voices_[id] = std::move(voice);
    return id;
}

Voice* VoiceTable::find(VoiceId id) {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

const Voice* VoiceTable::find(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

// Returns false when the voice has ended.
bool VoiceTable::advanceTimed(Voice& voice, float seconds) {
    voice.remaining -= seconds;
    if (voice.remaining > kSlack) return true;
    if (!voice.loop) return false;
    if (voice.length > 0) voice.remaining = voice.length + std::fmod(voice.remaining, voice.length);
    return true;
}

void VoiceTable::advance(float seconds, const StartFn& onStart) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        VoiceId id = it->first;
        Voice& v = it->second;
        float left = seconds;
        if (!v.started) {
            v.delay -= seconds;
            if (v.delay > kSlack) {
                ++it;
                continue;
            }
            // The part of the frame after the delay ran out already counts as playing.
            left = std::max(0.0f, -v.delay);
            v.delay = 0;
            v.started = true;
            if (onStart) onStart(id, v);
        }
        if (v.channel < 0 && !advanceTimed(v, left)) {
            it = voices_.erase(it);
            continue;
        }
        ++it;
    }
}

} // namespace engine
