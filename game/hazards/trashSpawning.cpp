#include "game/hazards/trashSpawning.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/hazards/trashWarning.h"

namespace game {

void trashSpawning::reflect(engine::TypeBuilder<trashSpawning>& t) {
    t.field("ts", &trashSpawning::ts)
        .field("DestroyPos", &trashSpawning::DestroyPos)
        .method("trashRespawn", &trashSpawning::trashRespawn);
}

// The lookup lists the oldest first: with an older pattern still falling it would track that
// one, and the new one would never be removed.
void trashSpawning::findTrash(engine::World& world, engine::GameObject* made) {
    if (made && !made->isDestroyed() && made->compareTag(tags::TrashPatterns))
        trash = made;
    else
        trash = world.findWithTag(tags::TrashPatterns);
}

bool trashSpawning::canDestroy() const {
    const engine::GameObject* falling = trash.get();
    const engine::Transform* bottom = DestroyPos.get();
    return falling && bottom && falling->transform().position().y <= bottom->position().y;
}

void trashSpawning::onUpdate() {
    if (!canDestroy()) return;
    world().destroy(*trash.get());
    trash.reset();
    invoke("trashRespawn", respawnAfter);
}

void trashSpawning::trashRespawn() {
    if (trashWarning* zone = ts.get()) zone->canWarning(trashWarning::firstWarning);
}

} // namespace game
