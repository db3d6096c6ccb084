#include "game/level/finishChunk.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/run/Game.h"

namespace game {

void finishChunk::reflect(engine::TypeBuilder<finishChunk>& t) {
    t.field("toDestroy", &finishChunk::toDestroy);
}

void finishChunk::onTriggerEnter(engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (Game::isLocked) Game::isLocked = false;
    // A later entry finds the listed objects gone; the references then read empty.
    for (const engine::ObjectRef& target : toDestroy)
        if (engine::GameObject* object = target.get(); object && !object->isDestroyed())
            world().destroy(*object);
}

} // namespace game
