/*
 * Moves the object by writing its position each frame, straight toward the current waypoint and
 * without physics. Waypoints are read afresh every frame, so one that moves is followed. Coming
 * within the arrival radius selects the next one, and the same frame already travels toward it.
 */
#include "game/hazards/platformPatrol.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace game {

void platformPatrol::reflect(engine::TypeBuilder<platformPatrol>& t) {
    t.field("waypoints", &platformPatrol::waypoints).field("speed", &platformPatrol::speed);
}

void platformPatrol::setPath(engine::GameObject* first, engine::GameObject* second) {
    // Only grows the list: waypoints from the third on stay in the cycle.
    if (waypoints.size() < 2) waypoints.resize(2);
    waypoints[0] = engine::ObjectRef(first);
    waypoints[1] = engine::ObjectRef(second);
}

// Stands still without waypoints or when the point it heads for is gone.
void platformPatrol::onUpdate() {
    if (waypoints.empty()) return;
    // The list can be changed from outside, so an index that no longer fits starts over at 0.
    if (current < 0 || current >= static_cast<int>(waypoints.size())) current = 0;
    engine::GameObject* target = waypoints[static_cast<std::size_t>(current)].get();
    if (!target) return;
    const engine::Vec3 p = transform().position();
    engine::Vec3 goal = target->transform().position();
    if (std::hypot(goal.x - p.x, goal.y - p.y) < wRadius) {
        // With two points 1 wraps to 0. A single point follows itself, so the object covers the
        // last half unit and lands on it.
        current = (current + 1) % static_cast<int>(waypoints.size());
        target = waypoints[static_cast<std::size_t>(current)].get();
        if (!target) return;
        goal = target->transform().position();
    }
    const float dx = goal.x - p.x;
    const float dy = goal.y - p.y;
    const float left = std::hypot(dx, dy);
    const float step = speed * engine().time().deltaTime();
    if (left <= step || left == 0) {
        transform().setPosition({goal.x, goal.y, 0});
        return;
    }
    transform().setPosition({p.x + dx / left * step, p.y + dy / left * step, 0});
}

} // namespace game
