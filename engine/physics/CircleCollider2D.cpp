/*
 * Exposes the circle's fields to reflection and turns them, with the placement's scale, into a
 * circle shape on the given body.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/FieldLimits.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::reflect(TypeBuilder<CircleCollider2D>& t) {
    t.field("radius", &CircleCollider2D::radius, limits::checkRadius)
        .field("offset", &CircleCollider2D::offset, limits::checkExtent)
        .field("isTrigger", &CircleCollider2D::isTrigger);
}

physics::ColliderId CircleCollider2D::addShape(physics::PhysicsWorld& world, physics::BodyId body,
                                               const Placement& p, const physics::ColliderSettings& s) {
    // A circle cannot stretch, so the larger axis wins: radius 0.5 at scale (2, -3) becomes 1.5,
    // while offset (1, 1) becomes (2, -3).
    const float scale = std::max(std::fabs(p.scale.x), std::fabs(p.scale.y));
    const Vec2 off{p.offset.x + offset.x * p.scale.x, p.offset.y + offset.y * p.scale.y};
    return world.addCircle(body, radius * scale, off, s);
}

} // namespace engine
