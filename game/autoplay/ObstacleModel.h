#pragma once
// What the autoplay player sees of the scene in one moment: the chicken, the hazards with the
// paths their movers follow, the solid stones and ledges above the chicken, the view, whether a
// warning is showing, and a screen button to press when a menu is open.
#include "engine/core/Vec.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game::autoplay {

struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;

    static Box around(engine::Vec2 centre, float halfW, float halfH) {
        return {centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
    }
    bool overlaps(const Box& o) const {
        return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
    Box moved(engine::Vec2 by) const { return {minX + by.x, minY + by.y, maxX + by.x, maxY + by.y}; }
    Box grown(float by) const { return {minX - by, minY - by, maxX + by, maxY + by}; }
    Box united(const Box& o) const;
};

// One hit box and the mover that carries it: the box moves with the mover's position.
struct HazardTrack {
    Box hitbox;                          // now, world units
    engine::Vec2 moverAt;                // the mover's position now
    std::vector<engine::Vec2> waypoints; // in the mover's order; empty: it stands still
    std::optional<engine::Vec2> origin;  // the spawn point it came from, where the next one appears
    int current = 0;                     // the waypoint it heads for
    float speed = 0;                     // units per second
    float radius = 0.5f;                 // it turns once this close to a waypoint
    std::uintptr_t id = 0;               // which object, to tell one hazard from the next
};

struct Chicken {
    engine::Vec2 at;
    // The collider's extent around `at`.
    static constexpr float halfWidth = 0.38f;
    static constexpr float below = 0.5f;
    static constexpr float above = 0.45f;
    Box box() const { return {at.x - halfWidth, at.y - below, at.x + halfWidth, at.y + above}; }
};

struct ObstacleModel {
    double time = 0; // game seconds when it was read
    bool hasChicken = false;
    Chicken chicken;
    bool runActive = false; // a run is started and not paused: the button and the drag work
    std::vector<HazardTrack> hazards;
    std::vector<Box> solids;   // non-trigger colliders from the chicken's feet up
    std::vector<Box> supports; // eggs and stones below the feet: where a chicken steered off its column lands
    bool warning = false;      // a warning display is showing
    float viewBottom = -6, viewTop = 6;
    float rootSpeed = 0.015f; // world units per dragged pixel
    // A menu button to press (game-view pixels), when a menu waits for the player.
    std::optional<engine::Vec2> button;
};

} // namespace game::autoplay
