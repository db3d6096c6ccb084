#pragma once
// Where each hazard's hit box will be over the next moments, following its mover's rule (head
// for the current waypoint, turn within the arrival radius, fixed speed), sampled at a fixed
// step; and the box each one sweeps over that time.
#include "game/autoplay/ObstacleModel.h"

#include <span>
#include <vector>

namespace game::autoplay {

class HazardForecast {
public:
    static constexpr float step = 1.0f / 30.0f; // seconds between samples
    static constexpr int samples = 60;          // two seconds ahead

    void forecast(const std::vector<HazardTrack>& hazards);

    std::size_t count() const { return swept_.size(); }
    // The hit box of hazard `h` at sample `k` (time k * step from now).
    const Box& at(std::size_t h, int k) const { return boxes_[h * samples + static_cast<std::size_t>(k)]; }
    // Everything hazard `h` covers over the forecast.
    const Box& swept(std::size_t h) const { return swept_[h]; }
    // Everything its whole route covers, however long it takes: where it will come back to.
    const Box& route(std::size_t h) const { return routes_[h]; }
    // The same route leg by leg (from its spawn point, then between the turns), tighter than one box.
    std::span<const Box> legs(std::size_t h) const {
        return {legs_.data() + legStart_[h], legStart_[h + 1] - legStart_[h]};
    }

    // The mover's position after `seconds`, from the track's state now.
    static engine::Vec2 moverAfter(const HazardTrack& track, float seconds, float dt = step);

private:
    std::vector<Box> boxes_;
    std::vector<Box> swept_;
    std::vector<Box> routes_;
    std::vector<Box> legs_;
    std::vector<std::size_t> legStart_;
};

} // namespace game::autoplay
