#pragma once
// What the player makes of the city rat's fight, as the screen shows it: the balloons still carrying
// the rat (where they hang from it), the spikes that pop them, and the lasers whose emitters are in.
// The rat hangs over the chicken and follows it across, so standing at x carries each balloon to
// x plus its offset: the player lines a balloon up under spikes ahead and keeps out of a laser's span
// before climbing to its height.
#include "game/autoplay/ObstacleModel.h"

#include <vector>

namespace engine {
class Engine;
}

namespace game::autoplay {

class RatBossReader {
public:
    void read(engine::Engine& engine, const ObstacleModel& model);

    // Added to the score of climbing at `x` when that is safe: a balloon that will meet spikes.
    float bonus(float x) const;
    // Taken from the score of `x`: a laser's span the chicken is about to climb into.
    float penalty(const ObstacleModel& model, float x) const;

    bool present() const { return present_; }

    static constexpr float pull = 20.0f;         // outweighs the coins' pull
    static constexpr float lookUp = 6.0f;        // spikes this far above a balloon count
    static constexpr float balloonReach = 0.25f; // a balloon's radius less a margin
    static constexpr float laserPush = 30.0f;
    static constexpr float laserAhead = 2.5f; // a beam this far above the head is about to matter
    static constexpr float laserMargin = 0.15f;

private:
    bool present_ = false;
    engine::Vec2 rat_{};
    std::vector<engine::Vec2> balloons_; // centres relative to the rat
    std::vector<Box> strikers_;
    std::vector<Box> beams_;
};

} // namespace game::autoplay
