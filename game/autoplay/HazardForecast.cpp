/*
 * Simulates each hazard's mover in fixed steps and stores the resulting hit boxes, then adds boxes
 * for the full loop of its waypoints. The timed samples and the untimed route share one turning
 * rule: a mover changes goal a radius short of the waypoint. The results lie in flat arrays
 * indexed by the hazard's position in the input, so they hold only until the next forecast call.
 */
#include "game/autoplay/HazardForecast.h"

#include <cmath>
#include <vector>

namespace game::autoplay {

namespace {

struct MoverState {
    engine::Vec2 at;
    int current;
};

// One step of the mover, as it moves in a frame.
void advance(const HazardTrack& track, MoverState& s, float dt) {
    const int n = static_cast<int>(track.waypoints.size());
    if (n == 0) return;
    if (s.current < 0 || s.current >= n) s.current = 0;
    engine::Vec2 goal = track.waypoints[static_cast<std::size_t>(s.current)];
    // The arrival test comes before the move, so a turn costs no time, and at most one waypoint is
    // passed per step.
    if (std::hypot(goal.x - s.at.x, goal.y - s.at.y) < track.radius) {
        s.current = (s.current + 1) % n;
        goal = track.waypoints[static_cast<std::size_t>(s.current)];
    }
    const engine::Vec2 gap{goal.x - s.at.x, goal.y - s.at.y};
    const float left = std::hypot(gap.x, gap.y);
    const float move = track.speed * dt;
    // Landing on the goal when it is within one move prevents overshoot, and the zero test avoids
    // dividing by zero.
    s.at = left <= move || left == 0
               ? goal
               : engine::Vec2{s.at.x + gap.x / left * move, s.at.y + gap.y / left * move};
}

// Where the mover turns: the arrival radius short of each waypoint, coming from the one before.
std::vector<engine::Vec2> turningPoints(const HazardTrack& track) {
    std::vector<engine::Vec2> points;
    const std::size_t n = track.waypoints.size();
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vec2 to = track.waypoints[i];
        // The first waypoint is approached from the last, as the route is a loop; a lone waypoint
        // is approached from the mover's present position.
        const engine::Vec2 from = n > 1 ? track.waypoints[(i + n - 1) % n] : track.moverAt;
        const engine::Vec2 gap{to.x - from.x, to.y - from.y};
        const float length = std::hypot(gap.x, gap.y);
        // With waypoints at x = 0 and x = 4 and radius 0.5, the turns fall at 0.5 and 3.5. A gap
        // within the radius keeps the waypoint itself.
        const float back = length > track.radius ? track.radius / length : 0.0f;
        points.push_back({to.x - gap.x * back, to.y - gap.y * back});
    }
    return points;
}

} // namespace

engine::Vec2 HazardForecast::moverAfter(const HazardTrack& track, float seconds, float dt) {
    MoverState s{track.moverAt, track.current};
    // The half-step margin rounds to whole steps despite float drift: 0.1 s at 1/30 gives three
    // steps, not four.
    for (float t = 0; t + dt * 0.5f < seconds; t += dt)
        advance(track, s, dt);
    return s.at;
}

void HazardForecast::forecast(const std::vector<HazardTrack>& hazards) {
    boxes_.resize(hazards.size() * samples);
    swept_.resize(hazards.size());
    routes_.resize(hazards.size());
    legs_.clear();
    // The leading zero lets legs() find hazard h between entries h and h + 1.
    legStart_.assign(1, 0);
    for (std::size_t h = 0; h < hazards.size(); ++h) {
        const HazardTrack& track = hazards[h];
        MoverState s{track.moverAt, track.current};
        Box swept = track.hitbox;
        for (int k = 0; k < samples; ++k) {
            const engine::Vec2 by{s.at.x - track.moverAt.x, s.at.y - track.moverAt.y};
            // Stored before advancing, so sample 0 is the present and sample 59 lies 59/30 s
            // ahead.
            boxes_[h * samples + static_cast<std::size_t>(k)] = track.hitbox.moved(by);
            swept = swept.united(track.hitbox.moved(by));
            advance(track, s, step);
        }
        swept_[h] = swept;
        const auto boxAt = [&](engine::Vec2 p) {
            return track.hitbox.moved({p.x - track.moverAt.x, p.y - track.moverAt.y});
        };
        Box route = swept;
        // This first leg covers the way from the present position, and gives a hazard without
        // waypoints a leg too.
        legs_.push_back(swept);
        const std::vector<engine::Vec2> turns = turningPoints(track);
        if (track.origin && !turns.empty()) {
            // From the spawn point straight to the first waypoint, turning short of it on that line.
            const engine::Vec2 o = *track.origin, w = track.waypoints[0];
            const float length = std::hypot(w.x - o.x, w.y - o.y);
            const float back = length > track.radius ? track.radius / length : 0.0f;
            legs_.push_back(boxAt(o).united(boxAt({w.x - (w.x - o.x) * back, w.y - (w.y - o.y) * back})));
        }
        // The modulo closes the loop from the last turn to the first; joining both end boxes
        // covers the straight travel between them.
        for (std::size_t i = 0; i < turns.size(); ++i)
            legs_.push_back(boxAt(turns[i]).united(boxAt(turns[(i + 1) % turns.size()])));
        // legStart_ still ends with this hazard's own start here, so its end must be pushed only
        // afterwards.
        for (std::size_t i = legStart_.back(); i < legs_.size(); ++i)
            route = route.united(legs_[i]);
        routes_[h] = route;
        legStart_.push_back(legs_.size());
    }
}

} // namespace game::autoplay
