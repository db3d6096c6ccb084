/*
 * Ties a collider component to the physics system: enabling attaches it, disabling detaches it.
 * Without a physics system these calls do nothing.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Collider2D::setTrigger(bool trigger) {
    isTrigger = trigger;
    // The field changes in any case; the world is told only once the collider has an id.
    if (auto* s = engine().system<PhysicsSystem>(); s && id_) s->world().setTrigger(id_, trigger);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject().getComponentInParent<Rigidbody2D>();
}

void Collider2D::onEnable() {
    if (auto* s = engine().system<PhysicsSystem>()) s->attach(*this);
}

void Collider2D::onDisable() {
    if (auto* s = engine().system<PhysicsSystem>()) s->detach(*this);
}

} // namespace engine
