#pragma once
// A simulated body for its object (and the colliders on it and its children).
#include "engine/core/Vec.h"
#include "engine/physics/BodyId.h"
#include "engine/physics/BodyType.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

class PhysicsSystem;

class Rigidbody2D : public Component {
public:
    std::string bodyType = "dynamic"; // "dynamic", "kinematic" or "static"
    float gravityScale = 1;
    bool simulated = true;
    bool fixedRotation = false;
    float mass = 0; // 0: from the colliders

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // A one-off push: the force acts during the next physics step only.
    void addForce(Vec2 force);
    bool isKinematic() const { return type() == physics::BodyType::Kinematic; }
    void setKinematic(bool kinematic);
    void setSimulated(bool on);
    void setGravityScale(float scale);
    physics::BodyType type() const;
    physics::BodyId bodyId() const { return body_; }

    void onEnable() override;
    void onDisable() override;
    static void reflect(TypeBuilder<Rigidbody2D>& t);

    // Physics side.
    void setBodyId(physics::BodyId id) { body_ = id; }

private:
    PhysicsSystem* system() const;
    physics::BodyId body_;
    Vec2 pendingVelocity_;
    bool hasPendingVelocity_ = false;
    friend class PhysicsSystem;
};

} // namespace engine
