/*
 * A circle collider whose radius is stored unscaled; under uneven scale it stays a circle, sized
 * by the larger axis.
 */
#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    physics::ColliderId addShape(physics::PhysicsWorld& world, physics::BodyId body,
                                 const Placement& placement, const physics::ColliderSettings& s) override;
    static void reflect(TypeBuilder<CircleCollider2D>& t);
};

} // namespace engine
