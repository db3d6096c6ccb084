#pragma once
// The players' choices, made from an ObstacleModel: where the chicken should go across the
// playfield and whether to keep hatching. The honest player looks ahead along the hazards'
// paths and around the stones; the naive one only holds the button.
#include "game/autoplay/CoinGoal.h"
#include "game/autoplay/ForestBossReader.h"
#include "game/autoplay/HazardForecast.h"
#include "game/autoplay/ObstacleModel.h"
#include "game/autoplay/PatternForecast.h"
#include "game/autoplay/SpawnRhythm.h"

#include <cmath>
#include <optional>
#include <vector>

namespace game::autoplay {

enum class Policy { Honest, Naive };

struct Decision {
    std::optional<float> targetX;      // none: leave the steering alone
    bool hatch = false;                // hold the egg button
    std::optional<engine::Vec2> press; // tap this screen point (a menu button)
};

class Planner {
public:
    explicit Planner(Policy policy) : policy_(policy) {}
    Decision decide(const ObstacleModel& model);
    // The shots, petals, skull strikes, trash and sliders seen with the model; kept by the caller.
    void seePatterns(const PatternModel& patterns) { patterns_ = &patterns; }
    // The forest boss's levers and mouth seen with the model; kept by the caller.
    void seeForestBoss(const ForestBossView& boss) { forestBoss_ = &boss; }

    // Steering speed the player allows itself: a quick thumb, not a teleport.
    static constexpr float steerSpeed = 8.0f; // units per second
    static constexpr float playfield = 2.2f;  // targets stay inside the edge push-back
    static constexpr float candidateStep = 0.125f;
    static constexpr float lift = 0.52f; // one egg lifts the chicken this much

private:
    struct Plan {
        float firstHit; // seconds until a hit, the forecast's length when none
        bool blocked;   // stones stand in the way across
    };
    Decision decideHonest(const ObstacleModel& model);
    // Hits along the way to `x`, then standing there (climb false) or hatching on (climb true).
    // `maxLifts` stops the climb after that many eggs.
    Plan simulate(const ObstacleModel& model, float x, bool climb, int maxLifts = 1000) const;
    bool blockedAcross(const ObstacleModel& model, float x) const;
    // Free height above the chicken's head in the column at `x`.
    float headroom(const ObstacleModel& model, float x) const;
    // How close the column at `x` runs into a hazard's route above the chicken (0: not at all, 1: now).
    float routePressure(const ObstacleModel& model, float x) const;
    // Where the chicken's feet end up at `x`: on the column it stands on, or lower once it steps off.
    float landing(const ObstacleModel& model, float x) const;
    // Hazards due to appear at their spawn points around `t` seconds from now: a box there counts
    // as struck.
    bool atSpawn(const Box& body, float t) const;
    // Whether the chicken has been hatching for a while without rising.
    bool noteClimb(const ObstacleModel& model);
    void collectSpawns(const ObstacleModel& model, const Box& reach);

    Policy policy_;
    HazardForecast forecast_;
    SpawnRhythm rhythm_;
    CoinGoal coins_;
    PatternForecast patternForecast_;
    const PatternModel* patterns_ = nullptr;
    const ForestBossView* forestBoss_ = nullptr;
    std::vector<std::size_t> near_;             // hazards that can meet the chicken within the forecast
    mutable std::vector<std::size_t> onTheWay_; // of those, the ones a plan's way meets
    struct SpawnBox {
        Box box; // a hazard's box at its spawn point
        engine::Vec2 origin;
    };
    std::vector<SpawnBox> spawns_; // spawn points within reach, for this decision
    std::optional<float> lastTarget_;
    float risenTo_ = -INFINITY; // the height at the last rise
    double risenAt_ = 0;        // and when it was
    bool wantedToClimb_ = false;
};

} // namespace game::autoplay
