#pragma once

#include <cstdint>

#include "Wave.h"

namespace sfxgen {

enum class Drum { Kick, Snare, Hat, Shaker };

// Synthesised drum hits, always written with wrap-around so loops stay seamless.
class DrumKit {
public:
    static void hit(Drum drum, Wave& out, float atSeconds, float volume, std::uint32_t seed);
};

} // namespace sfxgen
