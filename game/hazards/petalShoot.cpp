/*
 * Fixes the target and pushes the petal once at start, then lets its age drive three stages in the
 * update: homing, pop and burst. Physics carries it until homing begins; from then on its position
 * is written directly. Homing lasts at most 1.5 seconds, so at 5 units per second it covers about
 * 7.5 units, and a petal farther away bursts short of its target.
 */
#include "game/hazards/petalShoot.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/audio/soundAllocate.h"

#include <cmath>

namespace game {

void petalShoot::reflect(engine::TypeBuilder<petalShoot>& t) {
    t.field("rb", &petalShoot::rb)
        .field("speed", &petalShoot::speed)
        .field("sfx", &petalShoot::sfx)
        .field("vfx", &petalShoot::vfx);
}

// Without a chicken the petal homes on the place it started from.
void petalShoot::onStart() {
    const engine::Vec3 here = transform().position();
    lastPosition = {here.x, here.y};
    chicken = world().findWithTag(tags::Player);
    if (engine::GameObject* c = chicken.get())
        lastPosition = c->transform().position().xy();
    else
        engine::log::error("petalShoot: no object tagged \"Player\"; the petal homes on its start");
    if (!rb) rb = gameObject().getComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = rb.get()) {
        const engine::Vec3 u = transform().up();
        body->addForce({u.x * speed, u.y * speed});
    }
}

void petalShoot::onUpdate() {
    const float dt = engine().time().deltaTime();
    timer += dt;
    if (timer >= homingAfter) home(dt);
    // Checked before the burst, so a long frame that passes both ages still plays the pop before
    // the petal is destroyed.
    if (timer >= popAfter) pop();
    if (timer >= burstAfter && !gameObject().isDestroyed()) {
        if (vfx) engine().instantiate(vfx, transform().position());
        world().destroy(gameObject());
    }
}

void petalShoot::home(float dt) {
    // The body turns kinematic first, so that forces and gravity no longer compete with the
    // positions set below.
    if (engine::Rigidbody2D* body = rb.get(); body && !body->isKinematic()) body->setKinematic(true);
    const engine::Vec3 p = transform().position();
    const float dx = lastPosition.x - p.x, dy = lastPosition.y - p.y;
    const float left = std::hypot(dx, dy);
    const float step = homingSpeed * dt;
    // Landing exactly when the rest fits in one step prevents overshooting, and keeps a zero
    // distance out of the division below.
    if (left <= step || left == 0) {
        transform().setPosition({lastPosition.x, lastPosition.y, 0});
        return;
    }
    // From (0, 0) toward (3, 4) the distance is 5; a step of 0.1 leads to (0.06, 0.08).
    transform().setPosition({p.x + dx / left * step, p.y + dy / left * step, 0});
}

// Once: played every frame, the pop would restart each frame and never be heard whole.
void petalShoot::pop() {
    if (popped_) return;
    popped_ = true;
    engine::AudioSource* sound = sfx.get();
    if (!sound) return;
    sound->play();
    if (auto* allocate = sound->gameObject().getComponent<soundAllocate>()) allocate->destroySound();
}

} // namespace game
