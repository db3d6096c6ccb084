/*
 * Keeps scene objects and physics bodies in step. A fixed step copies transforms moved by code
 * into the world, steps it, writes the moved bodies back and then calls the trigger hooks. Bodies
 * are stored by object key and count the colliders attached to them; one not claimed by a
 * Rigidbody2D goes away with its last collider. Two more maps lead from a collider to its
 * component and to its body, and attach and detach change them together with the count.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

float angleOf(const Transform& t) {
    return t.eulerAngles().z * kDegToRad;
}
} // namespace

PhysicsSystem::PhysicsSystem() = default;

PhysicsSystem::Body* PhysicsSystem::bodyForObject(GameObject& object) {
    auto it = bodies_.find(object.id().key());
    return it == bodies_.end() ? nullptr : &it->second;
}

// Returns whatever body the object already has, static or not; createBody relies on this to take
// over a static body with its colliders still on it.
PhysicsSystem::Body& PhysicsSystem::staticBodyFor(GameObject& object) {
    if (Body* b = bodyForObject(object)) return *b;
    const Transform& t = object.transform();
    Body b;
    b.object = object.id();
    b.lastPosition = t.position().xy();
    b.lastAngle = angleOf(t);
    b.id = world_.createBody(object.id().key(), physics::BodyType::Static, b.lastPosition, b.lastAngle);
    return bodies_.emplace(object.id().key(), b).first->second;
}

void PhysicsSystem::attach(Collider2D& collider) {
    // A collider that is already attached is moved: its old shape goes first, so the maps and the
    // count do not hold it twice.
    if (collider.colliderId()) detach(collider);
    GameObject& object = collider.gameObject();
    Rigidbody2D* rb = object.getComponentInParent<Rigidbody2D>();
    Body* body = nullptr;
    if (rb && rb->bodyId()) body = bodyForObject(rb->gameObject());
    if (!body) body = &staticBodyFor(object);
    GameObject* bodyObject = object.world().object(body->object);
    if (!bodyObject) return;

    Collider2D::Placement placement;
    const Vec3 scale = object.transform().lossyScale();
    placement.scale = {scale.x, scale.y};
    if (bodyObject != &object) {
        // Offset of the child in the body's frame (rotation only: bodies have no scale).
        const Vec2 d = (object.transform().position() - bodyObject->transform().position()).xy();
        // Turning by the negative angle takes the world offset into the body's frame: with the
        // body at 90 degrees, an offset of (0,2) becomes (2,0).
        const float a = -angleOf(bodyObject->transform());
        placement.offset = {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    }
    physics::ColliderSettings settings;
    settings.ownerId = object.id().key();
    settings.isTrigger = collider.isTrigger;
    const physics::ColliderId id = collider.addShape(world_, body->id, placement, settings);
    if (!id) return;
    collider.setColliderId(id);
    colliders_[key(id)] = collider.id();
    colliderBody_[key(id)] = body->object.key();
    ++body->colliders;
}

void PhysicsSystem::detach(Collider2D& collider) {
    const physics::ColliderId id = collider.colliderId();
    if (!id) return;
    if (world_.isValid(id)) world_.destroyCollider(id);
    // The end events are delivered while the collider still has its id and map entry, which
    // colliderFor uses to find it.
    deliver(collider.world(), &collider);
    collider.setColliderId({});
    colliders_.erase(key(id));
    auto owner = colliderBody_.find(key(id));
    if (owner != colliderBody_.end()) {
        auto b = bodies_.find(owner->second);
        // The count drops for either sort of body, but one owned by a Rigidbody2D stays with zero
        // colliders until destroyBody.
        if (b != bodies_.end() && --b->second.colliders <= 0 && !b->second.fromRigidbody) {
            world_.destroyBody(b->second.id);
            bodies_.erase(b);
        }
        colliderBody_.erase(owner);
    }
}

void PhysicsSystem::createBody(Rigidbody2D& rb) {
    GameObject& object = rb.gameObject();
    Body& body = staticBodyFor(object);
    body.fromRigidbody = true;
    world_.setType(body.id, rb.type());
    world_.setGravityScale(body.id, rb.gravityScale);
    world_.setSimulated(body.id, rb.simulated);
    world_.setFixedRotation(body.id, rb.fixedRotation);
    if (rb.mass > 0) world_.setMass(body.id, rb.mass);
    // attach picks a parent's body only once this id is set, so it comes before the children are
    // reattached.
    rb.setBodyId(body.id);
    // Comes after setType, because Box2D ignores velocity on a static body and setType clears it
    // for a kinematic one.
    if (rb.hasPendingVelocity_) {
        world_.setLinearVelocity(body.id, rb.pendingVelocity_);
        rb.hasPendingVelocity_ = false;
    }
    // Colliders on children that got bodies of their own join this one.
    for (Transform* child : object.transform().children())
        reattachColliders(child->gameObject());
}

void PhysicsSystem::destroyBody(Rigidbody2D& rb) {
    Body* body = bodyForObject(rb.gameObject());
    rb.setBodyId({});
    if (!body) return;
    // The object's own colliders stay, on a static body that follows the object.
    body->fromRigidbody = false;
    world_.setType(body->id, physics::BodyType::Static);
    if (body->colliders <= 0) {
        world_.destroyBody(body->id);
        bodies_.erase(rb.gameObject().id().key());
        deliver(rb.world());
    }
}

void PhysicsSystem::reattachColliders(GameObject& object) {
    for (const auto& c : object.components())
        if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->colliderId()) attach(*col);
    for (Transform* child : object.transform().children())
        reattachColliders(child->gameObject());
}

// Unmoved objects are skipped because setTransform wakes the body and its neighbours, which would
// keep resting bodies from ever sleeping.
void PhysicsSystem::syncIn(World& world) {
    for (auto& [k, body] : bodies_) {
        GameObject* object = world.object(body.object);
        if (!object) continue;
        const Vec2 pos = object->transform().position().xy();
        const float angle = angleOf(object->transform());
        // Moved by code since the last step (or a body that code always moves): teleport.
        if (pos == body.lastPosition && angle == body.lastAngle) continue;
        world_.setTransform(body.id, pos, angle);
        body.lastPosition = pos;
        body.lastAngle = angle;
    }
}

void PhysicsSystem::syncOut(World& world) {
    for (auto& [k, body] : bodies_) {
        if (world_.type(body.id) == physics::BodyType::Static) continue; // never moves by itself
        GameObject* object = world.object(body.object);
        if (!object) continue;
        const physics::BodyPose pose = world_.pose(body.id);
        if (pose.position == body.lastPosition && pose.angleRadians == body.lastAngle) continue;
        Transform& t = object->transform();
        t.setPosition({pose.position.x, pose.position.y, t.position().z});
        if (pose.angleRadians != body.lastAngle) {
            Vec3 e = t.eulerAngles();
            e.z = pose.angleRadians / kDegToRad;
            t.setEulerAngles(e);
        }
        // Read back from the transform, not taken from the pose: the trip through degrees can
        // change the last bits, and syncIn would take that for a move by code.
        body.lastPosition = t.position().xy();
        body.lastAngle = angleOf(t);
    }
}

Collider2D* PhysicsSystem::colliderFor(World& world, physics::ColliderId id, Collider2D* dying) {
    if (dying && dying->colliderId() == id) return dying;
    auto it = colliders_.find(key(id));
    if (it == colliders_.end()) return nullptr;
    return dynamic_cast<Collider2D*>(world.component(it->second));
}

namespace {
void send(Collider2D& self, Collider2D& other, bool begin) {
    // Copied because a handler may add or remove components, which would upset a loop over the
    // live list.
    std::vector<Component*> targets;
    for (const auto& c : self.gameObject().components())
        targets.push_back(c.get());
    const ComponentId otherId = other.id();
    for (Component* c : targets) {
        if (c->isDestroyed() || !c->isCreated()) continue;
        if (begin)
            c->onTriggerEnter(other);
        else
            c->onTriggerExit(other);
        // A handler may remove the other collider; stop talking about it then.
        if (!self.world().component(otherId) && !other.isDestroyed()) break;
    }
}
} // namespace

void PhysicsSystem::deliver(World& world, Collider2D* dying) {
    // Taking the whole buffer first lets a handler detach another collider: the nested deliver
    // gets a fresh batch and does not repeat these events.
    const std::vector<physics::ContactEvent> events = world_.takeEvents();
    for (const auto& e : events) {
        if (!e.isTrigger) continue;
        Collider2D* a = colliderFor(world, e.colliderA, dying);
        Collider2D* b = colliderFor(world, e.colliderB, dying);
        if (!a || !b) continue;
        const bool begin = e.kind == physics::ContactEvent::Kind::Begin;
        // The first send may remove b, so its id is kept and looked up again before the other side
        // is told.
        const ComponentId bId = b->id();
        send(*a, *b, begin);
        if (Collider2D* bb = (b == dying) ? dying : dynamic_cast<Collider2D*>(world.component(bId)))
            send(*bb, *a, begin);
    }
}

void PhysicsSystem::fixedStep(Engine& engine) {
    World& world = engine.world();
    syncIn(world);
    world_.step(engine.time().fixedDeltaTime());
    syncOut(world);
    deliver(world);
}

void PhysicsSystem::shutdown(Engine&) {
    for (auto& [k, body] : bodies_)
        world_.destroyBody(body.id);
    bodies_.clear();
    colliders_.clear();
    colliderBody_.clear();
    // Destroying the bodies queued end events; dropping them keeps trigger hooks from running for
    // a world that is being shut down.
    world_.takeEvents();
}

} // namespace engine
