/*
 * Alternates waiting and sliding on a single timer that each update advances. Once the timer
 * reaches reachTimer, every update moves the wall by speed times the frame time toward
 * waypoints[current]. Coming within wRadius of that waypoint hides the skull, zeroes the timer and
 * advances the index, wrapping at the end of the list.
 */
#include "game/hazards/wallSlider.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace game {

void wallSlider::reflect(engine::TypeBuilder<wallSlider>& t) {
    t.field("reachTimer", &wallSlider::reachTimer)
        .field("waypoints", &wallSlider::waypoints)
        .field("speed", &wallSlider::speed)
        .field("wRadius", &wallSlider::wRadius)
        .field("skull", &wallSlider::skull)
        .method("onMove", &wallSlider::onMove);
}

void wallSlider::onUpdate() {
    timer += engine().time().deltaTime();
    // With reachTimer 3 the skull appears at 2 seconds and movement starts at 3.
    if (timer < reachTimer - skullAhead) return;
    showSkull(true);
    if (timer >= reachTimer) onMove();
}

// Stands still without waypoints or when the one it heads for is gone.
void wallSlider::onMove() {
    if (waypoints.empty()) return;
    if (current < 0 || current >= static_cast<int>(waypoints.size())) current = 0;
    const engine::GameObject* target = waypoints[static_cast<std::size_t>(current)].get();
    if (!target) return;
    const engine::Vec3 p = transform().position();
    if (engine::Vec3 goal = target->transform().position();
        std::hypot(goal.x - p.x, goal.y - p.y) < wRadius) {
        // Zeroing the timer starts the next wait; the rest of this call still takes one step
        // toward the new waypoint.
        showSkull(false);
        timer = 0;
        current = (current + 1) % static_cast<int>(waypoints.size());
        target = waypoints[static_cast<std::size_t>(current)].get();
        if (!target) return;
    }
    const engine::Vec3 goal = target->transform().position();
    const float dx = goal.x - p.x, dy = goal.y - p.y;
    const float left = std::hypot(dx, dy);
    const float step = speed * engine().time().deltaTime();
    // Landing exactly on the goal prevents overshooting it and dividing by a zero distance below.
    if (left <= step || left == 0) {
        transform().setPosition({goal.x, goal.y, 0});
        return;
    }
    // The offset is scaled to the step length: dx 3, dy 4 and step 1 give left 5 and a move of 0.6
    // and 0.8.
    transform().setPosition({p.x + dx / left * step, p.y + dy / left * step, 0});
}

void wallSlider::showSkull(bool on) {
    if (engine::GameObject* s = skull.get(); s && s->activeSelf() != on) s->setActive(on);
}

} // namespace game
