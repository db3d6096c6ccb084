/*
 * A player's touch sets canShoot, which is not cleared here, and from then on onUpdate moves the
 * spike each frame towards wherever the boss point is at that moment.
 */
#include "game/bosses/firstBossLevers.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/Names.h"
#include "game/bosses/BossCamera.h"

namespace game {

void firstBossLevers::reflect(engine::TypeBuilder<firstBossLevers>& t) {
    t.field("anim", &firstBossLevers::anim)
        .field("spike", &firstBossLevers::spike)
        .field("boss", &firstBossLevers::boss)
        .field("speed", &firstBossLevers::speed)
        .field("canShoot", &firstBossLevers::canShoot);
}

void firstBossLevers::onTriggerEnter(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(tags::Player)) return;
    bosses::setTrigger(anim, "Activated");
    canShoot = true;
}

// A spike already taken by the boss, or a lever without a target, has nothing to move.
void firstBossLevers::onUpdate() {
    engine::Transform* s = spike.get();
    const engine::Transform* target = boss.get();
    if (!canShoot || !s || !target || s->gameObject().isDestroyed()) return;
    const engine::Vec3 from = s->position();
    const engine::Vec2 to{target->position().x, target->position().y};
    const engine::Vec2 gap = to - engine::Vec2{from.x, from.y};
    const float distance = gap.length();
    const float step = speed * engine().time().deltaTime();
    // A step that would reach or pass the target lands exactly on it, so the spike cannot
    // overshoot. At speed 8 and a 0.02 s frame the step is 0.16: a gap of 1.6 closes by a tenth, a
    // gap of 0.1 closes at once. The zero test keeps a zero distance out of the division.
    const engine::Vec2 next =
        distance <= step || distance == 0 ? to : engine::Vec2{from.x, from.y} + gap * (step / distance);
    s->setPosition({next.x, next.y, 0});
}

} // namespace game
