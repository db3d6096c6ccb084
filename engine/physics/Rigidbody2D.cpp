/*
 * Passes the component's settings on to its body in the physics world, reached through the
 * engine's PhysicsSystem. Enabling asks that system for a body, disabling has it destroyed. In
 * between, calls go straight to the world by handle; without a system or a body, the setters only
 * update the component's own state.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/reflect/FieldLimits.h"

namespace engine {

void Rigidbody2D::reflect(TypeBuilder<Rigidbody2D>& t) {
    t.field("bodyType", &Rigidbody2D::bodyType)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("simulated", &Rigidbody2D::simulated)
        .field("fixedRotation", &Rigidbody2D::fixedRotation)
        .field("mass", &Rigidbody2D::mass, limits::checkMass);
}

PhysicsSystem* Rigidbody2D::system() const {
    return engine().system<PhysicsSystem>();
}

void Rigidbody2D::onEnable() {
    if (auto* s = system()) s->createBody(*this);
}

void Rigidbody2D::onDisable() {
    if (auto* s = system()) s->destroyBody(*this);
}

physics::BodyType Rigidbody2D::type() const {
    if (bodyType == "kinematic") return physics::BodyType::Kinematic;
    if (bodyType == "static") return physics::BodyType::Static;
    // Any other string, a misspelt one included, counts as dynamic.
    return physics::BodyType::Dynamic;
}

Vec2 Rigidbody2D::velocity() const {
    auto* s = system();
    if (!s || !body_) return pendingVelocity_;
    return s->world().linearVelocity(body_);
}

void Rigidbody2D::setVelocity(Vec2 v) {
    auto* s = system();
    // With no body yet, the velocity is kept here, and velocity() reads the same value back.
    if (!s || !body_) {
        pendingVelocity_ = v;
        hasPendingVelocity_ = true;
        return;
    }
    s->world().setLinearVelocity(body_, v);
}

void Rigidbody2D::addForce(Vec2 force) {
    // Unlike a velocity, a force without a body is dropped, not stored.
    if (auto* s = system(); s && body_) s->world().addForceForOneStep(body_, force);
}

void Rigidbody2D::setKinematic(bool kinematic) {
    // The string must change first, since type() reads it below. Passing false gives dynamic even
    // if the body was static.
    bodyType = kinematic ? "kinematic" : "dynamic";
    if (auto* s = system(); s && body_) s->world().setType(body_, type());
}

void Rigidbody2D::setSimulated(bool on) {
    simulated = on;
    if (auto* s = system(); s && body_) s->world().setSimulated(body_, on);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale = scale;
    if (auto* s = system(); s && body_) s->world().setGravityScale(body_, scale);
}

} // namespace engine
