/*
 * Looks up the follower and reports its absence in separate steps, so that zones can search at
 * creation and complain only at start. A missing camera and one without a CameraFollow give the
 * same empty reference, so one message covers both.
 */
#include "game/bosses/RatZone.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/run/CameraFollow.h"

namespace game::ratzone {

engine::Ref<CameraFollow> findCameraHolder(engine::World& world) {
    engine::GameObject* camera = world.findWithTag(tags::MainCamera);
    return camera ? camera->getComponent<CameraFollow>() : nullptr;
}

void reportMissing(const engine::Ref<CameraFollow>& holder, const char* who) {
    if (!holder) engine::log::error("{0}: no object tagged \"MainCamera\" with a CameraFollow", who);
}

bool isPlayer(const engine::Collider2D& other) {
    return other.gameObject().compareTag(tags::Player);
}

} // namespace game::ratzone
