/*
 * Sets up a released mask in two steps: GetPositions passes the path on to the platformPatrol, and
 * onStart gives it the speed. Disable switches off the hit colliders without touching the mover.
 */
#include "game/hazards/MaskHelper.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/hazards/DifficultyBands.h"
#include "game/hazards/HitboxSwitch.h"
#include "game/hazards/platformPatrol.h"

namespace game {

void MaskHelper::reflect(engine::TypeBuilder<MaskHelper>& t) {
    t.field("PlatformController", &MaskHelper::PlatformController)
        .field("Hitbox", &MaskHelper::Hitbox)
        .field("Speed", &MaskHelper::Speed)
        .method("Disable", &MaskHelper::Disable);
}

void MaskHelper::GetPositions(engine::GameObject* FirstPos, engine::GameObject* SecondPos) {
    if (platformPatrol* mover = PlatformController.get())
        mover->setPath(FirstPos, SecondPos);
    else
        engine::log::error("MaskHelper on \"{0}\": no platformPatrol", gameObject().name());
}

void MaskHelper::onStart() {
    DifficultyCheck();
    if (platformPatrol* mover = PlatformController.get()) mover->speed = Speed;
}

void MaskHelper::DifficultyCheck() {
    // A hatch timer of 0.5 lies in band 4 (above 0.425, up to 0.525) and gives 2.0; with no
    // matching band Speed keeps its value.
    Speed = difficultyValue(bandSpeeds, Speed);
}

void MaskHelper::Disable() {
    switchOffHitboxes(Hitbox);
}

} // namespace game
