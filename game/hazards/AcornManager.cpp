/*
 * Turns the player's entry into a cycle of acorn bursts and pauses. Warning opens the gate for
 * onUpdate, which counts time in Timer and released lines in Lines; once Lines reaches the burst
 * size, SpawnerBlock stops the release and schedules SpawnBack, which starts it again. CanTrigger
 * is not set back here, so the zone starts the cycle once.
 */
#include "game/hazards/AcornManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/level/ChunkLookup.h"

#include <algorithm>

namespace game {

void AcornManager::reflect(engine::TypeBuilder<AcornManager>& t) {
    t.field("BlockStones", &AcornManager::BlockStones)
        .field("SpawnPoint", &AcornManager::SpawnPoint)
        .field("Acorns", &AcornManager::Acorns)
        .method("Warning", &AcornManager::Warning)
        .method("SpawnAcorn", &AcornManager::SpawnAcorn)
        .method("SpawnerBlock", &AcornManager::SpawnerBlock)
        .method("SpawnBack", &AcornManager::SpawnBack);
}

void AcornManager::onStart() {
    WarningAnim = animatorNamed(world(), "Warnings", "AcornManager");
}

void AcornManager::onTriggerEnter(engine::Collider2D& other) {
    if (CanTrigger && other.gameObject().compareTag("Player")) Warning();
}

void AcornManager::Warning() {
    setTrigger(WarningAnim, "Enter");
    setTrigger(BlockStones, "Enter");
    CanTrigger = false;
    CanSpawn = true;
}

// The block comes first, so the sixteenth line never falls in one burst.
void AcornManager::onUpdate() {
    if (Lines == linesPerBurst) SpawnerBlock();
    if (!CanSpawn) return;
    Timer += engine().time().deltaTime();
    if (Timer < lineInterval) return;
    const int choices = std::min(lineChoices, static_cast<int>(Acorns.size()));
    if (choices > 0) SpawnAcorn(engine().random().range(0, choices));
    // Subtracting instead of zeroing keeps the overshoot: a Timer of 1.52 leaves 0.02 for the next
    // line, so the average rate holds.
    Timer -= lineInterval;
}

void AcornManager::SpawnAcorn(int Random) {
    if (!SpawnPoint || Random < 0 || Random >= static_cast<int>(Acorns.size())) {
        engine::log::error("AcornManager: no spawn point or no acorn line template {0}", Random);
        return;
    }
    engine().instantiate(Acorns[static_cast<std::size_t>(Random)], SpawnPoint->position(), {}, &transform());
    // Counted only past the check above, so a refused call does not use up a place in the burst.
    ++Lines;
}

void AcornManager::SpawnerBlock() {
    setTrigger(BlockStones, "Leave");
    // Without this the next frame would find the burst still full, block again and schedule
    // another SpawnBack.
    Lines = 0;
    CanSpawn = false;
    // Called by name, so the string has to match the one given in reflect.
    invoke("SpawnBack", pauseSeconds);
}

// Timer keeps what it had, so the first line after a pause may come early.
void AcornManager::SpawnBack() {
    setTrigger(BlockStones, "Enter");
    setTrigger(WarningAnim, "Enter");
    CanSpawn = true;
}

void AcornManager::setTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (engine::Animator* a = animator.get()) a->setTrigger(trigger);
}

} // namespace game
