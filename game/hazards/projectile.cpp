/*
 * Launches the object with one push, then ends it by age or by contact, whichever comes first. The
 * burst effect belongs to old age and to touching the player; other contacts end it without one. A
 * spit that touches the player bursts but flies on, so it can burst again later.
 */
#include "game/hazards/projectile.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"

#include <algorithm>

namespace game {

void projectile::reflect(engine::TypeBuilder<projectile>& t) {
    t.field("speed", &projectile::speed)
        .field("right", &projectile::right)
        .field("down", &projectile::down)
        .field("isSpite", &projectile::isSpite)
        .field("arrow", &projectile::arrow)
        .field("shards", &projectile::shards)
        .field("where", &projectile::where)
        .field("vfx", &projectile::vfx);
}

void projectile::onStart() {
    rb = gameObject().getComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* body = rb.get();
    if (!body) return;
    const engine::Vec3 r = transform().right();
    // The two pushes add up: unrotated, with speed 10, `right` false and `down` true, the total is
    // (-10, -10), about 14.1 long, so a diagonal shot starts faster than a straight one.
    const float sign = right ? 1.0f : -1.0f;
    body->addForce({r.x * speed * sign, r.y * speed * sign});
    if (down) {
        const engine::Vec3 u = transform().up();
        body->addForce({-u.x * speed, -u.y * speed});
    }
}

void projectile::onUpdate() {
    timer += engine().time().deltaTime();
    // A contact may already have destroyed it this frame; the test prevents a second burst.
    if (timer < lifetime || gameObject().isDestroyed()) return;
    burst();
    world().destroy(gameObject());
}

// A projectile that already broke this frame (two colliders met at once) breaks only once.
void projectile::onTriggerEnter(engine::Collider2D& other) {
    if (gameObject().isDestroyed()) return;
    if (other.gameObject().compareTag(tags::Player)) burst();
    if (!isSpite) {
        world().destroy(gameObject());
        if (arrow) breakApart();
        return;
    }
    if (other.gameObject().compareTag(tags::SpitDestroyer)) world().destroy(gameObject());
}

void projectile::burst() {
    if (vfx) engine().instantiate(vfx, transform().position());
}

// Only the shards that have a point to appear at.
void projectile::breakApart() {
    // The lists are paired by index: three shards with two points give at most two.
    const std::size_t n = std::min(shards.size(), where.size());
    for (std::size_t i = 0; i < n; ++i)
        if (const engine::Transform* at = where[i].get(); at && shards[i])
            engine().instantiate(shards[i], at->position(), at->eulerAngles());
}

} // namespace game
