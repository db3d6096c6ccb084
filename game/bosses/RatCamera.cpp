/*
 * Runs one timed camera hold from the chicken's entry to the zone's own removal. The entry raises
 * the cinematic and pause flags and schedules LockPosition; from then on onUpdate counts Timer and
 * rewrites the follower's target each frame. LockPosition switches that target from the intro
 * point to the fixed one by clearing Game::onCinematic.
 */
#include "game/bosses/RatCamera.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/bosses/RatZone.h"
#include "game/run/CameraFollow.h"
#include "game/run/Game.h"

namespace game {

void RatCamera::reflect(engine::TypeBuilder<RatCamera>& t) {
    t.field("CameraFixedPosition", &RatCamera::CameraFixedPosition)
        .field("CameraIntroPosition", &RatCamera::CameraIntroPosition)
        .field("Laser", &RatCamera::Laser)
        .field("CanTrigger", &RatCamera::CanTrigger)
        .method("LockPosition", &RatCamera::LockPosition);
}

void RatCamera::onCreate() {
    CameraHolder = ratzone::findCameraHolder(world());
}

void RatCamera::onStart() {
    ratzone::reportMissing(CameraHolder, "RatCamera");
}

void RatCamera::onTriggerEnter(engine::Collider2D& other) {
    if (!ratzone::isPlayer(other) || !CanTrigger) return;
    Game::onCinematic = true;
    Game::paused = true;
    CanTrigger = false;
    for (const engine::Ref<engine::Animator>& laser : Laser)
        if (engine::Animator* a = laser.get()) a->setTrigger("Enter");
    invoke("LockPosition", lockDelay);
}

void RatCamera::LockPosition() {
    Game::isLocked = true;
    Game::paused = false;
    Game::onCinematic = false;
}

void RatCamera::onUpdate() {
    if (CanTrigger) return;
    Timer += engine().time().deltaTime();
    if (CameraFollow* follow = CameraHolder.get())
        follow->player = Game::onCinematic ? CameraIntroPosition : CameraFixedPosition;
    // Timer starts at the entry, not at the lock: with a lock after 1 s and an end at 2.5 s, the
    // fixed point is held for about 1.5 s. holdLength must stay above lockDelay, since only
    // LockPosition clears the pause set on entry.
    if (Timer < holdLength) return;
    Game::isLocked = false;
    if (!gameObject().isDestroyed()) world().destroy(gameObject());
}

} // namespace game
