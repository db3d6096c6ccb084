#pragma once

namespace platform {

struct SdlMixerOptions {
    int channels = 32;      // mixer channels at start; more are added while all play
    int channelLimit = 256; // beyond it, new voices play silently
    // SDL's dummy driver makes no sound, so the game treats it as no device. Tests set
    // this to drive the real mixer on it.
    bool mixOnDummyDriver = false;
};

} // namespace platform
