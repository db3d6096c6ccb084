#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Volumes live in 0..1; a NaN from bad data reads as silence.
inline float clampVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

} // namespace engine
