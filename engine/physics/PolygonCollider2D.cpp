/*
 * Turns the outline's points into one polygon shape on a body, placed and scaled by the given
 * placement.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/FieldLimits.h"

namespace engine {

void PolygonCollider2D::reflect(TypeBuilder<PolygonCollider2D>& t) {
    t.field("points", &PolygonCollider2D::points, limits::checkExtent)
        .field("offset", &PolygonCollider2D::offset, limits::checkExtent)
        .field("isTrigger", &PolygonCollider2D::isTrigger);
}

physics::ColliderId PolygonCollider2D::addShape(physics::PhysicsWorld& world, physics::BodyId body,
                                                const Placement& p, const physics::ColliderSettings& s) {
    std::vector<Vec2> placed;
    placed.reserve(points.size());
    // The collider's own offset is scaled with the point, the placement's is not: point 0.5,
    // offset 1, scale 2 and placement offset 3 give 3 + 1.5 * 2 = 6.
    for (const Vec2& v : points)
        placed.push_back(
            {p.offset.x + (v.x + offset.x) * p.scale.x, p.offset.y + (v.y + offset.y) * p.scale.y});
    return world.addPolygon(body, placed, s);
}

} // namespace engine
