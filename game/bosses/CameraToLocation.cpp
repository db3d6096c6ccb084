/*
 * Steers the camera through shared flags in Game and the follower's target. In a begin zone the
 * chicken's entry raises the cinematic and pause flags and schedules LockPosition, which swaps
 * them for the lock; onUpdate picks the target each frame from Game::onCinematic. An exit zone
 * only clears the lock.
 */
#include "game/bosses/CameraToLocation.h"

#include "game/bosses/RatZone.h"
#include "game/run/CameraFollow.h"
#include "game/run/Game.h"

namespace game {

void CameraToLocation::reflect(engine::TypeBuilder<CameraToLocation>& t) {
    t.field("BeginOrExit", &CameraToLocation::BeginOrExit)
        .field("CameraFixedPosition", &CameraToLocation::CameraFixedPosition)
        .field("CameraIntroPosition", &CameraToLocation::CameraIntroPosition)
        .field("CanTrigger", &CameraToLocation::CanTrigger)
        .method("LockPosition", &CameraToLocation::LockPosition);
}

void CameraToLocation::onCreate() {
    CameraHolder = ratzone::findCameraHolder(world());
}

void CameraToLocation::onStart() {
    ratzone::reportMissing(CameraHolder, "CameraToLocation");
}

void CameraToLocation::onTriggerEnter(engine::Collider2D& other) {
    if (!ratzone::isPlayer(other) || !CanTrigger) return;
    if (!BeginOrExit) {
        Game::isLocked = false;
        return;
    }
    Game::onCinematic = true;
    Game::paused = true;
    CanTrigger = false;
    // The call is made by name, so this string must match the one registered in reflect.
    invoke("LockPosition", lockDelay);
}

void CameraToLocation::LockPosition() {
    Game::isLocked = true;
    Game::paused = false;
    Game::onCinematic = false;
}

// While the lock is off the follower takes the chicken back by itself.
void CameraToLocation::onUpdate() {
    // CanTrigger doubles as the "not yet started" mark: a begin zone's entry clears it, an exit
    // zone's leaves it set.
    if (CanTrigger) return;
    if (CameraFollow* follow = CameraHolder.get())
        follow->player = Game::onCinematic ? CameraIntroPosition : CameraFixedPosition;
}

} // namespace game
