/*
 * Moves the camera a fixed fraction of the remaining distance toward its target every frame, after
 * choosing whom to follow. The onKill() and restKill() pair changes zoom and time scale together.
 */
#include "game/run/CameraFollow.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/run/Game.h"

#include <algorithm>

namespace game {

void CameraFollow::reflect(engine::TypeBuilder<CameraFollow>& t) {
    t.field("player", &CameraFollow::player)
        .field("offset", &CameraFollow::offset)
        .field("smoothSpd", &CameraFollow::smoothSpd)
        .field("camera", &CameraFollow::camera)
        .method("onKill", &CameraFollow::onKill)
        .method("restKill", &CameraFollow::restKill);
}

void CameraFollow::onUpdate() {
    takeTarget();
    // Without a target (no chicken in the scene) the camera holds still.
    if (!player) return;
    // The fraction is per frame, not per second: at 0.125 a gap of 8 closes by 1, then by 0.875.
    // The clamp keeps the camera from overshooting.
    const float t = std::clamp(smoothSpd, 0.0f, 1.0f);
    const engine::Vec3 current = transform().position();
    transform().setPosition(current + (target() - current) * t);
}

void CameraFollow::takeTarget() {
    engine::GameObject* chicken = world().findWithTag(tags::Player);
    // During a cinematic or lock the player reference is left alone, so a target assigned
    // elsewhere stays in force.
    if (chicken && !Game::onCinematic && !Game::isLocked) player = &chicken->transform();
}

// Outside a cinematic the camera stays centred on the playfield.
engine::Vec3 CameraFollow::target() const {
    // Returning the camera's own z keeps its depth unchanged by the easing.
    const engine::Vec3 p = player->position();
    const float x = Game::onCinematic ? p.x + offset.x : 0.0f;
    return {x, p.y + offset.y, transform().position().z};
}

void CameraFollow::onKill() {
    if (engine::Camera* c = camera.get()) c->setOrthographicSize(killSize);
    engine().time().setTimeScale(killTimeScale);
}

void CameraFollow::restKill() {
    if (engine::Camera* c = camera.get()) c->setOrthographicSize(normalSize);
    engine().time().setTimeScale(1);
}

} // namespace game
