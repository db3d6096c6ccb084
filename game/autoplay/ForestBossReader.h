#pragma once
// What the autoplay player makes of the forest boss's arena, as a player sees it: the levers
// still up (their handle shows it) and the boss standing with its mouth. While a lever is up
// the player heads for it and does not climb past its height beside it; while the boss stands
// with every lever pulled it keeps its head well under the mouth, where the volleys are still
// spread and there is time to step aside. Patience runs out when the chicken has not risen
// for a while (a lever missed below, or a fight that does not end): then it climbs on.
#include "game/autoplay/ObstacleModel.h"

#include <cmath>
#include <vector>

namespace engine {
class Engine;
}

namespace game::autoplay {

struct ForestBossView {
    bool bossStands = false;
    float ceiling = INFINITY; // the head stays under this while the boss stands
    std::vector<Box> levers;  // levers still up within view, lowest first
    bool patient = true;      // holding back is still worth it
};

class ForestBossReader {
public:
    void read(engine::Engine& engine, const ObstacleModel& model, ForestBossView& view);

    // Score for standing at `x`: the way to the next lever.
    static float bonus(const ForestBossView& view, const ObstacleModel& model, float x);
    // Whether to stop hatching now: beside a lever's height but not under it yet, or at the
    // ceiling under the boss.
    static bool holdsClimb(const ForestBossView& view, const ObstacleModel& model);
    // Where to stand to touch a lever on its wall.
    static float aimAt(const Box& lever);

    static constexpr float underMouth = 3.0f;       // the ceiling's distance under the mouth
    static constexpr float patienceSeconds = 8;     // without rising, holding back ends
    static constexpr float afterBossSeconds = 1.5f; // the last spits clear the arena
    static constexpr float leverPull = 45;          // score toward the next lever

private:
    double seenAt_ = -1e9;
    float lastCeiling_ = INFINITY;
    float risenTo_ = -INFINITY;
    double risenAt_ = 0;
};

} // namespace game::autoplay
