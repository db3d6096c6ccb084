#pragma once

namespace sfxgen {

// A note of a part, placed in beats from the start of the part.
struct Note {
    float beat = 0.0f;
    float beats = 1.0f;
    int midi = 60;
};

} // namespace sfxgen
