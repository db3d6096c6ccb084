#include "game/run/Follow.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"
#include "game/run/Game.h"

namespace game {

void Follow::reflect(engine::TypeBuilder<Follow>&) {}

// Any phase of the touch is used alike; only a moving one carries a movement.
void Follow::onLateUpdate() {
    if (Game::paused || !Game::started || engine().input().touchCount() == 0) return;
    touch = engine().input().getTouch(0);
    const float x = transform().position().x;
    if (x >= -edge && x <= edge && !Bouncing && !BouncingLeft)
        steer(x);
    else if (x >= bounceDetection)
        Bouncing = true;
    else if (x <= -bounceDetection)
        BouncingLeft = true;
}

// Not clamped: a fast drag may overshoot the edge, which the next step catches.
void Follow::steer(float x) {
    const engine::Vec3 p = transform().position();
    transform().setPosition({x + touch.deltaPosition.x * Game::rootSpeed, p.y, 0});
}

void Follow::onFixedUpdate() {
    if (Bouncing && bounceToward(bounceTarget)) Bouncing = false;
    if (BouncingLeft && bounceToward(-bounceTarget)) BouncingLeft = false;
}

bool Follow::bounceToward(float target) {
    const engine::Vec3 p = transform().position();
    const engine::Vec2 from = p.xy();
    const engine::Vec2 to{target, p.y};
    const engine::Vec2 gap = to - from;
    const float distance = gap.length();
    const engine::Vec2 next = distance <= bounceStep ? to : from + gap * (bounceStep / distance);
    transform().setPosition({next.x, next.y, 0});
    return next.x == target;
}

} // namespace game
