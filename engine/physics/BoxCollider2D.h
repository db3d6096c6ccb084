/*
 * A box collider whose full size, not half size, is stored unscaled; scale is applied only when
 * the shape is added.
 */
#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    physics::ColliderId addShape(physics::PhysicsWorld& world, physics::BodyId body,
                                 const Placement& placement, const physics::ColliderSettings& s) override;
    static void reflect(TypeBuilder<BoxCollider2D>& t);
};

} // namespace engine
