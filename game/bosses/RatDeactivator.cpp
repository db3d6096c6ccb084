/*
 * Zeroes the follower's offset on the chicken's first entry, which undoes the raise RatActivator
 * made. It does not ask whether the rat was beaten: passing the zone is enough.
 */
#include "game/bosses/RatDeactivator.h"

#include "game/bosses/RatZone.h"
#include "game/run/CameraFollow.h"

namespace game {

void RatDeactivator::reflect(engine::TypeBuilder<RatDeactivator>& t) {
    t.field("CanTrigger", &RatDeactivator::CanTrigger);
}

void RatDeactivator::onCreate() {
    CameraHolder = ratzone::findCameraHolder(world());
}

void RatDeactivator::onStart() {
    ratzone::reportMissing(CameraHolder, "RatDeactivator");
}

void RatDeactivator::onTriggerEnter(engine::Collider2D& other) {
    if (!ratzone::isPlayer(other) || !CanTrigger) return;
    CameraSwitchForRat();
    CanTrigger = false;
}

void RatDeactivator::CameraSwitchForRat() {
    if (CameraFollow* follow = CameraHolder.get()) follow->offset = {0, 0, 0};
}

} // namespace game
