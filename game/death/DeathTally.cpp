/*
 * Looks up the engine's tally and names the hazard behind a death by climbing its parents.
 */
#include "game/death/DeathTally.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

DeathTally* DeathTally::of(engine::Engine& engine) {
    return engine.system<DeathTally>();
}

std::string DeathTally::causeOf(const engine::GameObject& hazard) {
    const engine::Transform* t = &hazard.transform();
    const engine::Transform* root = t;
    for (; t; t = t->parent()) {
        const std::string& id = t->gameObject().templateId();
        // An id of "hazards/Saw" gives "Saw"; without a slash, npos + 1 is 0 and keeps it whole.
        if (!id.empty()) return id.substr(id.find_last_of('/') + 1);
        root = t;
    }
    return root->gameObject().name();
}

} // namespace game
