#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object
// or a parent; without one it gets a static body that follows its object.
#include "engine/core/Vec.h"
#include "engine/physics/BodyId.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/ColliderSettings.h"
#include "engine/scene/Component.h"

namespace engine {

namespace physics {
class PhysicsWorld;
}
class Rigidbody2D;

class Collider2D : public Component {
public:
    Vec2 offset;
    bool isTrigger = false;

    bool trigger() const { return isTrigger; }
    void setTrigger(bool trigger);
    physics::ColliderId colliderId() const { return id_; }
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

    // Physics side: adds the shape to `body`, placed by `placement` (body-local offset and scale).
    struct Placement {
        Vec2 offset;
        Vec2 scale{1, 1};
    };
    virtual physics::ColliderId addShape(physics::PhysicsWorld& world, physics::BodyId body,
                                         const Placement& placement, const physics::ColliderSettings& s) = 0;
    void setColliderId(physics::ColliderId id) { id_ = id; }

private:
    physics::ColliderId id_;
};

} // namespace engine
