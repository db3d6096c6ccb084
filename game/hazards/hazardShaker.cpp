/*
 * Looks up the camera's shaker once at start, then begins a new shake sequence for each contact
 * that passes the switch and the tag test. The switch is read only at contact, so turning it off
 * leaves a running shake alone.
 */
#include "game/hazards/hazardShaker.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/run/CameraShake.h"

namespace game {

void hazardShaker::reflect(engine::TypeBuilder<hazardShaker>& t) {
    t.field("canShake", &hazardShaker::canShake);
}

void hazardShaker::onStart() {
    engine::GameObject* camera = world().find(names::Camera);
    // A missing camera and a camera without the component both leave `cs` empty, and later
    // contacts then do nothing.
    cs = camera ? camera->getComponent<CameraShake>() : nullptr;
    if (!cs) engine::log::error("hazardShaker: no object \"Camera\" with a CameraShake; no shakes");
}

// The shake runs on this component, so it ends early if the hazard goes.
void hazardShaker::onTriggerEnter(engine::Collider2D& other) {
    if (!canShake) return;
    const engine::GameObject& o = other.gameObject();
    if (o.compareTag(tags::Player) || o.compareTag(tags::Egg)) return;
    if (CameraShake* shake = cs.get()) startSequence(shake->Shake(shakeDuration, shakeMagnitude));
}

} // namespace game
