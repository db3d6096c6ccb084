#pragma once
// The wall time each frame of a run took, summed up as median, 99th percentile and
// maximum, so one stalled frame shows even when the average looks fine.
#include <nlohmann/json.hpp>

#include <vector>

namespace platform {

class FrameWallTimes {
public:
    void reserve(std::size_t frames) { millis_.reserve(frames); }
    void add(double millis) { millis_.push_back(static_cast<float>(millis)); }
    std::size_t size() const { return millis_.size(); }

    // Nearest rank: the smallest time at least `fraction` of the frames do not exceed; 0 without frames.
    double percentile(double fraction) const;
    double max() const;
    // {"median": ms, "p99": ms, "max": ms}, to the microsecond.
    nlohmann::ordered_json toJson() const;

private:
    std::vector<float> millis_;
};

} // namespace platform
