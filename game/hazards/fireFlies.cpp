/*
 * Gives the firefly a lasting parent and one push at start, then does the rest from the frame
 * update: removal with the world change, thinning, settling and sending a successor. One timer
 * serves both settling and sending. Its reset does not set the firefly moving again, since nothing
 * here takes the kinematic state back.
 */
#include "game/hazards/fireFlies.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/run/backgroundScroller.h"

namespace game {

void fireFlies::reflect(engine::TypeBuilder<fireFlies>& t) {
    t.field("speed", &fireFlies::speed)
        .field("fab", &fireFlies::fab)
        .field("container", &fireFlies::container)
        .field("holder", &fireFlies::holder);
}

// Out of its chunk first: the chunk goes long before the firefly does.
void fireFlies::onStart() {
    if (engine::GameObject* states = world().find(names::GameStates)) {
        fireHolder = &states->transform();
        transform().setParent(fireHolder.get(), true);
    } else {
        engine::log::error("fireFlies: no object named \"GameStates\"; the firefly stays where it is");
    }
    rb = gameObject().getComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = rb.get()) {
        // With a right axis of (1, 0) and a speed of 50 the force is (-50, 0).
        const engine::Vec3 r = transform().right();
        body->addForce({-r.x * speed, -r.y * speed});
    }
}

// Every firefly of a frame names the same oldest one, so one goes per frame.
void fireFlies::onUpdate() {
    if (backgroundScroller::WorldNumber > 0) world().destroy(gameObject());
    timer += engine().time().deltaTime();
    // Retried every frame while empty, so a point that appears later is still picked up.
    if (!holder)
        if (engine::GameObject* secure = world().findWithTag(tags::fireSecure)) holder = &secure->transform();
    world().findAllWithTag(tags::FireHolder, fireflies);
    if (fireflies.size() >= crowd) world().destroy(*fireflies.front());
    // Tested before the timer is reset below, so a frame long enough to pass both limits still
    // settles the body.
    if (timer >= settleAfter)
        if (engine::Rigidbody2D* body = rb.get(); body && !body->isKinematic()) body->setKinematic(true);
    if (timer >= sendEvery) {
        timer = 0;
        sendOut();
    }
}

// The timer is already back at zero here, so a failed attempt waits a full interval before the
// next.
void fireFlies::sendOut() {
    const engine::Transform* from = holder.get();
    if (!from || !fab) {
        if (!warnedHolder_)
            engine::log::error(
                "fireFlies: no object tagged \"fireSecure\" or no firefly template; none is sent");
        warnedHolder_ = true;
        return;
    }
    engine::GameObject* next =
        engine().instantiate(fab, from->position(), transform().eulerAngles(), container.get());
    if (next) next->transform().setAsLastSibling();
}

} // namespace game
