/*
 * Computes the marker's position from the sprite's bounds; with either part missing it logs an
 * error and leaves the marker where it was.
 */
#include "game/level/boundSpawner.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void boundSpawner::reflect(engine::TypeBuilder<boundSpawner>& t) {
    t.field("bounds", &boundSpawner::bounds);
}

void boundSpawner::onStart() {
    hazard = gameObject().getComponent<engine::SpriteRenderer>();
    if (!hazard || !bounds) {
        engine::log::error(
            "boundSpawner on \"{0}\": needs a SpriteRenderer on its object and a bounds marker",
            gameObject().name());
        return;
    }
    // A sprite top at y 6 puts the marker at y 10.
    bounds->setPosition({transform().position().x, hazard->bounds().max().y + aboveSprite, 0});
}

} // namespace game
