/*
 * Exposes the box's fields to reflection and turns them, with the placement's scale, into a box
 * shape on the given body.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/FieldLimits.h"

#include <cmath>

namespace engine {

void BoxCollider2D::reflect(TypeBuilder<BoxCollider2D>& t) {
    t.field("size", &BoxCollider2D::size, limits::checkExtent)
        .field("offset", &BoxCollider2D::offset, limits::checkExtent)
        .field("isTrigger", &BoxCollider2D::isTrigger);
}

physics::ColliderId BoxCollider2D::addShape(physics::PhysicsWorld& world, physics::BodyId body,
                                            const Placement& p, const physics::ColliderSettings& s) {
    // Half sizes drop the scale's sign, offsets keep it: width 2 at scale -3 gives half width 3,
    // offset 1 becomes -3.
    const Vec2 half{std::fabs(size.x * p.scale.x) * 0.5f, std::fabs(size.y * p.scale.y) * 0.5f};
    const Vec2 off{p.offset.x + offset.x * p.scale.x, p.offset.y + offset.y * p.scale.y};
    return world.addBox(body, half, off, s);
}

} // namespace engine
