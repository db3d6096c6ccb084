/*
 * Releases saws at an interval that follows the run's difficulty. The player's entry calls
 * Warning, which shuts the trigger and opens CanSpawn; onUpdate then lets Timer run up to
 * SpawnTimer, draws a template index and passes it to SpawnSaw. CanSpawn is not cleared here, so
 * the release goes on while the component is updated. A new saw gets no call from here and sets
 * itself up.
 */
#include "game/hazards/SawSpawner.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/hazards/DifficultyBands.h"
#include "game/level/ChunkLookup.h"

#include <algorithm>

namespace game {

void SawSpawner::reflect(engine::TypeBuilder<SawSpawner>& t) {
    t.field("SpawnPoint", &SawSpawner::SpawnPoint)
        .field("Saws", &SawSpawner::Saws)
        .field("SawBelow", &SawSpawner::SawBelow)
        .field("SawQuantity", &SawSpawner::SawQuantity)
        .field("SpawnTimerOne", &SawSpawner::SpawnTimerOne)
        .field("SpawnTimerSecond", &SawSpawner::SpawnTimerSecond)
        .field("SpawnTimerThird", &SawSpawner::SpawnTimerThird)
        .field("SpawnTimerForth", &SawSpawner::SpawnTimerForth)
        .field("SpawnTimerFive", &SawSpawner::SpawnTimerFive)
        .field("SpawnTimerSix", &SawSpawner::SpawnTimerSix)
        .method("Warning", &SawSpawner::Warning)
        .method("SpawnSaw", &SawSpawner::SpawnSaw);
}

void SawSpawner::onStart() {
    WarningAnim = animatorNamed(world(), SawBelow ? "WarningsBelow" : "Warnings", "SawSpawner");
}

void SawSpawner::onTriggerEnter(engine::Collider2D& other) {
    if (CanTrigger && other.gameObject().compareTag("Player")) Warning();
}

void SawSpawner::Warning() {
    if (engine::Animator* warning = WarningAnim.get()) warning->setTrigger("Enter");
    CanTrigger = false;
    CanSpawn = true;
}

void SawSpawner::DifficultyCheck() {
    // The order is band 1 to band 5, then maximum speed, as difficultyValue picks by position. A
    // hatch timer of 0.6 is band 3 and gives 1.3 s with the default values.
    SpawnTimer = difficultyValue(
        {SpawnTimerOne, SpawnTimerSecond, SpawnTimerThird, SpawnTimerForth, SpawnTimerFive, SpawnTimerSix},
        SpawnTimer);
}

// At most one saw per frame; the rest of a long frame stays in Timer.
void SawSpawner::onUpdate() {
    DifficultyCheck();
    if (!CanSpawn) return;
    Timer += engine().time().deltaTime();
    if (Timer < SpawnTimer) return;
    // Only templates that exist are drawn from, whatever SawQuantity says.
    const int choices = std::min(SawQuantity, static_cast<int>(Saws.size()));
    // With SawQuantity 5 and three templates the draw is among three; with none, nothing is
    // released but the interval is still taken off.
    if (choices > 0) SpawnSaw(engine().random().range(0, choices));
    // At an interval of 1.3 a Timer of 1.35 leaves 0.05, so late frames do not slow the average
    // rate.
    Timer -= SpawnTimer;
}

void SawSpawner::SpawnSaw(int Random) {
    if (!SpawnPoint || Random < 0 || Random >= static_cast<int>(Saws.size())) {
        engine::log::error("SawSpawner: no spawn point or no saw template {0}", Random);
        return;
    }
    engine().instantiate(Saws[static_cast<std::size_t>(Random)], SpawnPoint->position(), {},
                         SpawnPoint.get());
}

} // namespace game
