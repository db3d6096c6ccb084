/*
 * Computes the summary figures from the collected frame times, leaving their recorded order
 * untouched.
 */
#include "platform/headless/FrameWallTimes.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Milliseconds in and out, kept to three decimals: 16.66667 becomes 16.667.
double toMicros(double millis) {
    return std::round(millis * 1000) / 1000;
}

} // namespace

double FrameWallTimes::percentile(double fraction) const {
    if (millis_.empty()) return 0;
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(millis_.size()));
    // Ten frames at 0.5 give rank 5, index 4. Fraction 0 gives rank 0, raised to 1 so the
    // subtraction cannot wrap.
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    std::vector<float> sorted = millis_;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

double FrameWallTimes::max() const {
    return millis_.empty() ? 0 : *std::max_element(millis_.begin(), millis_.end());
}

nlohmann::ordered_json FrameWallTimes::toJson() const {
    return {
        {"median", toMicros(percentile(0.5))}, {"p99", toMicros(percentile(0.99))}, {"max", toMicros(max())}};
}

} // namespace platform
