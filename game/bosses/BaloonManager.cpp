/*
 * Pops one of the rat's balloons when an object tagged as the rat's enemy enters its trigger. The
 * pop tells the RatManager which balloons to change, shows the explosion, sends the laser away and
 * shakes the camera, then removes its own object after a delay. A missing reference skips only its
 * own step.
 */
#include "game/bosses/BaloonManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/bosses/RatManager.h"
#include "game/run/CameraShake.h"

namespace game {

void BaloonManager::reflect(engine::TypeBuilder<BaloonManager>& t) {
    t.field("DestroyBaloon", &BaloonManager::DestroyBaloon)
        .field("AbleBaloon", &BaloonManager::AbleBaloon)
        .field("DelayTimer", &BaloonManager::DelayTimer)
        .field("RatScript", &BaloonManager::RatScript)
        .field("Laser", &BaloonManager::Laser)
        .field("Spawn", &BaloonManager::Spawn)
        .field("Explosion", &BaloonManager::Explosion);
}

void BaloonManager::onCreate() {
    engine::GameObject* camera = world().find(names::Camera);
    Cs = camera ? camera->getComponent<CameraShake>() : nullptr;
}

void BaloonManager::onStart() {
    // Only reported: the pop works without the shake.
    if (!Cs) engine::log::error("BaloonManager: no object \"Camera\" with a CameraShake; no shakes");
}

void BaloonManager::onTriggerEnter(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(tags::RatEnemy) || popped_) return;
    // The object stays for removeDelay after the pop, so more spikes can still enter; the flag
    // keeps the rat from being told twice.
    popped_ = true;
    // The rat may be gone already (a balloon that ended it); the rest of the pop still shows.
    if (RatManager* rat = RatScript.get(); rat && !rat->gameObject().isDestroyed()) {
        rat->DestroyBalloons(DestroyBaloon, AbleBaloon, DelayTimer);
        rat->CanBlink = true;
    }
    if (const engine::Transform* at = Spawn.get(); at && Explosion)
        engine().instantiate(Explosion, at->position(), at->eulerAngles());
    if (engine::Animator* laser = Laser.get()) laser->setTrigger("Leave");
    if (CameraShake* shake = Cs.get()) startSequence(shake->Shake(shakeLength, shakeStrength));
    // If the object is already destroyed by now, no second removal is asked for.
    if (!gameObject().isDestroyed()) world().destroy(gameObject(), removeDelay);
}

} // namespace game
