#pragma once
// One voice as a device books it.
#include <string>

namespace engine {

struct Voice {
    std::string clip;
    float volume = 1;
    bool loop = false;
    float delay = 0;     // real seconds until it starts
    float length = 0;    // clip length in seconds; 0 when unknown
    float remaining = 0; // real seconds left of the current pass (timed voices)
    int channel = -1;    // the device's mixer channel once started; -1 while timed
    bool started = false;
};

} // namespace engine
