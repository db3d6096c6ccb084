#pragma once
// Where each pattern track's box will be over the next two seconds, sampled as the waypoint
// forecast is, and whether it is dangerous at each sample.
#include "game/autoplay/HazardForecast.h"
#include "game/autoplay/PatternTrack.h"

#include <vector>

namespace game::autoplay {

class PatternForecast {
public:
    void forecast(const PatternModel& model);

    std::size_t count() const { return swept_.size(); }
    // Whether any track's dangerous box meets `body` at sample `k`.
    bool hits(const Box& body, int k) const;
    // Whether track `h` is dangerous at sample `k`, and where.
    bool active(std::size_t h, int k) const { return active_[index(h, k)] != 0; }
    const Box& at(std::size_t h, int k) const { return boxes_[index(h, k)]; }
    // Everything track `h` covers while dangerous over the forecast.
    const Box& swept(std::size_t h) const { return swept_[h]; }

    static constexpr float homingSpeed = 5; // units per second

private:
    static std::size_t index(std::size_t h, int k) {
        return h * HazardForecast::samples + static_cast<std::size_t>(k);
    }
    void sample(const PatternTrack& track, std::size_t h);
    void sampleShot(const PatternTrack& track, std::size_t h, int k, float t);

    std::vector<Box> boxes_;
    std::vector<char> active_;
    std::vector<Box> swept_;
};

} // namespace game::autoplay
