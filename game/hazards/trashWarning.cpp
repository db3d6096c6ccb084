/*
 * Warns of falling trash once, then drops it. The player's first entry starts the warning
 * animation and schedules a delayed call by name; that call draws a pattern index, instantiates
 * the template above this object and hands the result to trashSpawning::findTrash. canTrigger is
 * cleared on that entry, so later entries are ignored.
 */
#include "game/hazards/trashWarning.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/Names.h"
#include "game/hazards/trashSpawning.h"
#include "game/level/ChunkLookup.h"

#include <algorithm>

namespace game {

void trashWarning::reflect(engine::TypeBuilder<trashWarning>& t) {
    t.field("trashPattern", &trashWarning::trashPattern)
        .method("cantWarning", &trashWarning::cantWarning)
        .method("spawnTrash", &trashWarning::spawnTrash);
}

void trashWarning::onStart() {
    anim = animatorNamed(world(), "Warnings", "trashWarning");
}

void trashWarning::onTriggerEnter(engine::Collider2D& other) {
    if (!canTrigger || !other.gameObject().compareTag(tags::Player)) return;
    canWarning(firstWarning);
    canTrigger = false;
}

void trashWarning::canWarning(float time) {
    if (engine::Animator* a = anim.get()) a->setTrigger("Enter");
    invoke("cantWarning", time);
}

void trashWarning::cantWarning() {
    // With five patterns the draw is range(0, 3), with two it is range(0, 2), so a short list
    // still gives valid indices.
    const int choices = std::min(patternChoices, static_cast<int>(trashPattern.size()));
    if (choices <= 0) {
        engine::log::error("trashWarning on \"{0}\": no trash patterns", gameObject().name());
        return;
    }
    spawnTrash(engine().random().range(0, choices));
}

void trashWarning::spawnTrash(int random) {
    // The index is checked here as well because the method is also registered by name, and a slot
    // inside the list can be empty.
    if (random < 0 || random >= static_cast<int>(trashPattern.size()) ||
        !trashPattern[static_cast<std::size_t>(random)]) {
        engine::log::error("trashWarning on \"{0}\": no trash pattern {1}", gameObject().name(), random);
        return;
    }
    const engine::Vec3 p = transform().position();
    engine::GameObject* made =
        engine().instantiate(trashPattern[static_cast<std::size_t>(random)], {p.x, p.y + dropHeight, 0});
    trashSpawning::findTrash(world(), made);
}

} // namespace game
