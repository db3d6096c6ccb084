/*
 * Configures a released saw at start: the difficulty band gives the speed, the chunk gives two
 * named waypoints, and the platformPatrol receives both and does the moving. A band change during
 * the saw's life does not reach the mover, since onStart hands the speed over once.
 */
#include "game/hazards/SawHelper.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/hazards/DifficultyBands.h"
#include "game/hazards/HitboxSwitch.h"
#include "game/hazards/platformPatrol.h"
#include "game/level/ChunkLookup.h"

namespace game {

void SawHelper::reflect(engine::TypeBuilder<SawHelper>& t) {
    t.field("PlatformController", &SawHelper::PlatformController)
        .field("Hitbox", &SawHelper::Hitbox)
        .field("Speed", &SawHelper::Speed)
        .method("Disable", &SawHelper::Disable);
}

void SawHelper::onStart() {
    DifficultyCheck();
    platformPatrol* mover = PlatformController.get();
    if (!mover) {
        engine::log::error("SawHelper on \"{0}\": no platformPatrol", gameObject().name());
        return;
    }
    engine::GameObject* first = findInOwnChunk(gameObject(), "FirstSawPosition");
    engine::GameObject* second = findInOwnChunk(gameObject(), "SecondSawPosition");
    // Reported without stopping: the mover still gets whatever was found.
    if (!first || !second)
        engine::log::error(
            "SawHelper: no \"FirstSawPosition\" or \"SecondSawPosition\"; the saw stands still");
    mover->setPath(first, second);
    mover->speed = Speed;
}

void SawHelper::DifficultyCheck() {
    // A hatch timer of 0.7 lies in band 2 (above 0.625, up to 0.725) and gives 3.5.
    Speed = difficultyValue(bandSpeeds, Speed);
}

void SawHelper::Disable() {
    switchOffHitboxes(Hitbox);
}

void SawHelper::GetPositions(engine::GameObject*, engine::GameObject*) {}

} // namespace game
