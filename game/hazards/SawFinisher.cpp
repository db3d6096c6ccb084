/*
 * When the player enters, disarms the tagged hazards and sends the warning away. onStart settles
 * which animator to use, so the trigger handler only has to check that it is still there.
 */
#include "game/hazards/SawFinisher.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/hazards/IFalling.h"
#include "game/hazards/SawSpawner.h"
#include "game/level/ChunkLookup.h"

namespace game {

void SawFinisher::reflect(engine::TypeBuilder<SawFinisher>& t) {
    t.field("LeaveAnim", &SawFinisher::LeaveAnim);
}

void SawFinisher::onStart() {
    if (LeaveAnim) return;
    engine::GameObject* chunk = owningChunk(gameObject());
    const SawSpawner* section = chunk ? chunk->getComponentInChildren<SawSpawner>() : nullptr;
    LeaveAnim =
        animatorNamed(world(), section && section->SawBelow ? "WarningsBelow" : "Warnings", "SawFinisher");
}

void SawFinisher::onTriggerEnter(engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // The search covers the whole world, not just this chunk, and reaches only the patterns that
    // exist at this moment.
    world().findAllWithTag("SawPattern", patterns);
    // Other moving patterns share the tag without being falling hazards; they are left alone.
    for (engine::GameObject* pattern : patterns)
        if (IFalling* falling = pattern->getComponent<IFalling>()) falling->Disable();
    if (engine::Animator* leave = LeaveAnim.get()) leave->setTrigger("Leave");
}

} // namespace game
