/*
 * Gives a newly released acorn line its path and speed once, at start; from then on the
 * platformPatrol does the moving. The two end points are looked up by name in the line's own
 * chunk.
 */
#include "game/hazards/AcornHelper.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/hazards/platformPatrol.h"
#include "game/level/ChunkLookup.h"

namespace game {

void AcornHelper::reflect(engine::TypeBuilder<AcornHelper>& t) {
    t.field("PlatformController", &AcornHelper::PlatformController);
}

void AcornHelper::onStart() {
    platformPatrol* mover = PlatformController.get();
    if (!mover) {
        engine::log::error("AcornHelper on \"{0}\": no platformPatrol", gameObject().name());
        return;
    }
    engine::GameObject* top = findInOwnChunk(gameObject(), "AcornSpawn");
    engine::GameObject* bottom = findInOwnChunk(gameObject(), "AcornBelow");
    // A missing point is only reported: the path is still handed over and the speed set.
    if (!top || !bottom)
        engine::log::error("AcornHelper: no \"AcornSpawn\" or \"AcornBelow\"; the line stands still");
    mover->setPath(top, bottom);
    mover->speed = lineSpeed;
}

} // namespace game
