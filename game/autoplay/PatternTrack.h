#pragma once
// A hazard that does not follow a waypoint mover, as the autoplay player sees it: a shot in
// flight, a petal, a falling trash pattern, a wall slider, or a stretch that is about to be
// struck (skull markers, a shooter's line when its next shot is due).
#include "game/autoplay/ObstacleModel.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace game::autoplay {

struct PatternTrack {
    enum class Kind {
        Ballistic, // moves by its velocity and its gravity
        Petal,     // flung up until `turnIn`, then homes on `target` at 5 units a second
        Slider,    // a wall slider's rule: waits, then slides to its next waypoint
        Window,    // stands still, dangerous only between `from` and `until`
        Shot,      // a shot still to come: fired from `at` with `velocity` some time between `from`
                   // and `until`, flying `reach` units
    };
    Kind kind = Kind::Window;
    Box hitbox;      // now, world units
    engine::Vec2 at; // the position the box moves with, now
    engine::Vec2 velocity;
    engine::Vec2 gravity;   // acceleration, units per second squared
    float from = 0;         // seconds from now: dangerous from then ...
    float until = INFINITY; // ... until then
    float reach = 0;        // Shot
    // Petal
    float turnIn = 0; // seconds until it turns to home
    engine::Vec2 target;
    // Slider
    std::vector<engine::Vec2> waypoints;
    int current = 0;
    float timer = 0, reachTimer = 0, speed = 0, radius = 0.5f;
};

// Everything the pattern reader saw in one look.
struct PatternModel {
    std::vector<PatternTrack> tracks;
    // The "Hazard" objects these tracks stand for; the waypoint forecast leaves them out.
    std::vector<std::uintptr_t> ids;
};

} // namespace game::autoplay
