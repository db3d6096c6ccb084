#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"

#include <vector>

namespace engine {

// A convex outline (a concave one is replaced by its hull), points in the object's space.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    physics::ColliderId addShape(physics::PhysicsWorld& world, physics::BodyId body,
                                 const Placement& placement, const physics::ColliderSettings& s) override;
    static void reflect(TypeBuilder<PolygonCollider2D>& t);
};

} // namespace engine
