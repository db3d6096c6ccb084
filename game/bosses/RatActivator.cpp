/*
 * Sets the rat's CanStart, which RatManager::onUpdate tests before it follows or fires, and gives
 * the follower a new offset.
 */
#include "game/bosses/RatActivator.h"

#include "game/bosses/RatManager.h"
#include "game/bosses/RatZone.h"
#include "game/run/CameraFollow.h"

namespace game {

void RatActivator::reflect(engine::TypeBuilder<RatActivator>& t) {
    t.field("Position", &RatActivator::Position)
        .field("Rat", &RatActivator::Rat)
        .field("CanTrigger", &RatActivator::CanTrigger);
}

void RatActivator::onCreate() {
    CameraHolder = ratzone::findCameraHolder(world());
}

void RatActivator::onStart() {
    ratzone::reportMissing(CameraHolder, "RatActivator");
}

void RatActivator::onTriggerEnter(engine::Collider2D& other) {
    if (!ratzone::isPlayer(other) || !CanTrigger) return;
    if (RatManager* rat = Rat.get()) rat->CanStart = true;
    // The offset is replaced, not added to: any earlier value is lost, and RatDeactivator later
    // sets plain zero.
    if (CameraFollow* follow = CameraHolder.get()) follow->offset = {0, aimRaise, 0};
    CanTrigger = false;
}

} // namespace game
