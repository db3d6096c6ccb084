/*
 * Releases waves of masks once the player has entered the zone. Warning opens the gate that
 * onUpdate checks; from then on each full interval calls releaseWave, which pairs the usable spawn
 * points with their end points and has SpawnSaw create each mask and give it that path. The
 * interval is read from the difficulty band each frame, even before the zone is entered.
 */
#include "game/hazards/MaskSpawner.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/hazards/DifficultyBands.h"
#include "game/hazards/IFalling.h"
#include "game/level/ChunkLookup.h"

namespace game {

void MaskSpawner::reflect(engine::TypeBuilder<MaskSpawner>& t) {
    t.field("SpawnPoint", &MaskSpawner::SpawnPoint)
        .field("Saws", &MaskSpawner::Saws)
        .method("Warning", &MaskSpawner::Warning);
}

void MaskSpawner::onStart() {
    WarningAnim = animatorNamed(world(), "WarningsLeft", "MaskSpawner");
    // A head start: in band 1 the first wave comes 3.55 - 1.5 = 2.05 s after the warning, later
    // ones 3.55 s apart.
    Timer = startTimer;
}

void MaskSpawner::onTriggerEnter(engine::Collider2D& other) {
    if (CanTrigger && other.gameObject().compareTag("Player")) Warning();
}

void MaskSpawner::Warning() {
    if (engine::Animator* warning = WarningAnim.get()) warning->setTrigger("Enter");
    CanTrigger = false;
    CanSpawn = true;
}

void MaskSpawner::DifficultyCheck() {
    SpawnTimer = difficultyValue(bandIntervals, SpawnTimer);
}

void MaskSpawner::onUpdate() {
    DifficultyCheck();
    if (!CanSpawn) return;
    Timer += engine().time().deltaTime();
    if (Timer < SpawnTimer) return;
    releaseWave();
    Timer -= SpawnTimer;
}

// A point without an end point has no path and is left out of the wave.
void MaskSpawner::releaseWave() {
    for (const engine::ObjectRef& ref : SpawnPoint) {
        engine::GameObject* point = ref.get();
        // Masks are created under the same point, so the end point has to stay its first child.
        engine::Transform* end = point ? point->transform().child(0) : nullptr;
        if (!end) {
            engine::log::error("MaskSpawner: a spawn point is missing or has no end point child");
            continue;
        }
        SpawnSaw(point, &end->gameObject());
    }
}

// The parameter SpawnPoint hides the member list of the same name.
void MaskSpawner::SpawnSaw(engine::GameObject* SpawnPoint, engine::GameObject* DespawnPoint) {
    if (!SpawnPoint) return;
    engine::GameObject* mask =
        engine().instantiate(Saws, SpawnPoint->transform().position(), {}, &SpawnPoint->transform());
    if (!mask) {
        engine::log::error("MaskSpawner: no mask template (\"{0}\")", Saws.id());
        return;
    }
    if (IFalling* falling = mask->getComponent<IFalling>()) falling->GetPositions(SpawnPoint, DespawnPoint);
}

} // namespace game
