#pragma once
// The rhythm of each spawn point, learnt by watching as a player does: when a hazard last
// appeared there and how long the spawner waited before. A spawn point whose rhythm is not
// known yet counts as about to release at any moment.
#include "game/autoplay/ObstacleModel.h"

#include <cstdint>
#include <vector>

namespace game::autoplay {

class SpawnRhythm {
public:
    // Takes in what is seen at `now` (seconds of game time) within `view`.
    void observe(double now, const std::vector<HazardTrack>& hazards, const Box& view);
    // Whether a hazard may appear at `origin` between `from` and `to` seconds from now.
    bool mayAppear(engine::Vec2 origin, float from, float to) const;
    void clear() { points_.clear(); }

    static constexpr float nearOrigin = 0.75f; // a hazard this close to its spawn point has just left it
    static constexpr float slack = 0.2f;       // the rhythm is read to a frame or two

private:
    struct Point {
        engine::Vec2 at;
        double last = -1;                 // when the last hazard appeared
        double interval = -1;             // the wait before it; unknown until two were seen
        bool watched = false;             // in sight ever since the last release
        std::vector<std::uintptr_t> near; // hazards close to the point at the last look
    };
    Point& pointAt(engine::Vec2 origin);
    const Point* find(engine::Vec2 origin) const;

    std::vector<Point> points_;
    double now_ = 0;
};

} // namespace game::autoplay
