/*
 * Holds the samples that sounds are mixed into. Adding never clips, so overlapping sounds may pass
 * 1 until normalize scales the whole buffer to the wanted peak, up as well as down.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

Wave::Wave(int sampleRate, std::size_t frames) : rate_(sampleRate), data_(frames, 0.0f) {}

Wave Wave::ofSeconds(int sampleRate, float seconds) {
    return Wave(sampleRate, static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate))));
}

void Wave::add(std::size_t index, float value) {
    if (index < data_.size()) data_[index] += value;
}

void Wave::addWrapped(std::size_t index, float value) {
    if (!data_.empty()) data_[index % data_.size()] += value;
}

float Wave::peak() const {
    float p = 0.0f;
    for (float s : data_)
        p = std::max(p, std::fabs(s));
    return p;
}

void Wave::normalize(float targetPeak) {
    const float p = peak();
    // Silence has no peak to scale from, and dividing by it would fill the buffer with NaN.
    if (p <= 0.0f) return;
    const float k = targetPeak / p;
    for (float& s : data_)
        s *= k;
}

} // namespace sfxgen
