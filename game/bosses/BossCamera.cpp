/*
 * Looks up the follower anew at each call; a missing object and an object without a CameraFollow
 * end in the same error line and null, so callers must test the result.
 */
#include "game/bosses/BossCamera.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Names.h"

namespace game::bosses {

CameraFollow* mainCameraFollow(engine::World& world, std::string_view who) {
    engine::GameObject* camera = world.findWithTag(tags::MainCamera);
    CameraFollow* follow = camera ? camera->getComponent<CameraFollow>() : nullptr;
    if (!follow) engine::log::error("{0}: no object tagged \"MainCamera\" with a CameraFollow", who);
    return follow;
}

} // namespace game::bosses
