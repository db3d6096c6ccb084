/*
 * Wraps a Box2D world behind ids for bodies and colliders, whose records live in two pools.
 * Changing calls look the record up first, check their numbers for NaN and infinity, and in many
 * cases are refused while a step runs. Whenever Box2D may have reported contacts, the recorded
 * ones are flushed into events before collider records are erased, since events read their owners
 * from there. Trigger events come instead from a scan after each step, or are ended by hand when a
 * collider or body goes away. Changes to shape, place or type also wake nearby bodies and put a
 * mass override back.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/log/Log.h"
#include "engine/physics/Finite.h"
#include "engine/physics/FixtureFactory.h"
#include "engine/physics/OverlapCollector.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

namespace engine::physics {

namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
// Bodies resting on a changed body touch it within Box2D's contact skin; look a bit wider.
constexpr float neighbourMargin = 0.1f;

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

b2BodyType toB2(BodyType type) {
    switch (type) {
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Dynamic:
        return b2_dynamicBody;
    }
    return b2_staticBody;
}

BodyType fromB2(b2BodyType type) {
    switch (type) {
    case b2_staticBody:
        return BodyType::Static;
    case b2_kinematicBody:
        return BodyType::Kinematic;
    case b2_dynamicBody:
        return BodyType::Dynamic;
    }
    return BodyType::Static;
}

bool isKnown(BodyType type) {
    return type == BodyType::Static || type == BodyType::Kinematic || type == BodyType::Dynamic;
}

// Zero passes, while a negative, infinite or NaN value is logged and replaced: a friction of -1
// becomes the default friction.
float nonNegative(float value, float fallback, std::string_view what) {
    if (isFinite(value) && value >= 0.0f) return value;
    log::error("physics: collider {} {} is unusable, using {}", what, value, fallback);
    return fallback;
}

// Runs before a record is stored, so fixtures rebuilt from it later get usable numbers too.
ColliderSettings sanitized(ColliderSettings settings) {
    const ColliderSettings defaults;
    settings.density = nonNegative(settings.density, defaults.density, "density");
    settings.friction = nonNegative(settings.friction, defaults.friction, "friction");
    settings.restitution = nonNegative(settings.restitution, defaults.restitution, "restitution");
    return settings;
}

// The union of a body's fixture boxes, widened by `margin`; false when it has no fixture.
bool boundsOf(const b2Body& body, float margin, b2AABB& bounds) {
    bool any = false;
    for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2AABB box;
        // Child 0 is enough because circles and polygons, the shapes FixtureFactory makes, have a
        // single child.
        f->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        if (any) {
            bounds.Combine(box);
        } else {
            // The first box is copied because bounds starts uninitialised, and combining with it
            // would mix in garbage.
            bounds = box;
        }
        any = true;
    }
    bounds.lowerBound -= b2Vec2(margin, margin);
    bounds.upperBound += b2Vec2(margin, margin);
    // On false the bounds hold nothing usable, so callers must test the result before reading
    // them.
    return any;
}

} // namespace

// The world starts with the default gravity so that setGravity can reject a non-finite argument
// and still leave a usable value in place.
PhysicsWorld::PhysicsWorld(Vec2 gravity) : world_(std::make_unique<b2World>(toB2(defaultGravity))) {
    world_->SetContactListener(&events_.listener());
    world_->SetContactFilter(&events_.filter());
    setGravity(gravity);
}

PhysicsWorld::~PhysicsWorld() = default;

// --- World ---

void PhysicsWorld::setGravity(Vec2 gravity) {
    if (!isFinite(gravity)) {
        log::error("physics: gravity ({}, {}) is not finite, keeping the current one", gravity.x, gravity.y);
        return;
    }
    world_->SetGravity(toB2(gravity));
    // Box2D leaves sleeping bodies where they are when gravity changes.
    for (b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext())
        b->SetAwake(true);
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}

void PhysicsWorld::step(float dt) {
    if (refusedWhileStepping("step")) return;
    if (!isFinite(dt) || dt <= 0.0f) {
        log::error("physics: step of {} seconds skipped", dt);
        return;
    }
    // Box2D clears forces at the end of Step, so they are added right before it and last for this
    // step alone.
    applyPendingForces();
    // Set just around Step: callbacks run inside it, and refusedWhileStepping turns away changes
    // made from there.
    stepping_ = true;
    world_->Step(dt, velocityIterations, positionIterations);
    stepping_ = false;
    flushSolidContacts();
    events_.scanTriggers(*world_, colliders_, staticTriggerPairs_);
}

// --- Bodies ---

BodyId PhysicsWorld::createBody(std::uint64_t ownerId, BodyType type, Vec2 position, float angleRadians) {
    if (refusedWhileStepping("createBody")) return {};
    if (!isKnown(type)) {
        log::error("physics: body type {} of owner {} is unknown, making it static", static_cast<int>(type),
                   ownerId);
        type = BodyType::Static;
    }
    if (!isFinite(position) || !isFinite(angleRadians)) {
        log::error("physics: body of owner {} placed at a non-finite pose, using the origin", ownerId);
        position = {};
        angleRadians = 0.0f;
    }
    BodyRecord record;
    record.ownerId = ownerId;
    // The record goes in first because the Box2D body carries its slot index as user data; the
    // body pointer is filled in once Box2D has made the body.
    const BodyId id = bodies_.insert(std::move(record));
    b2BodyDef def;
    def.type = toB2(type);
    def.position = toB2(position);
    def.angle = angleRadians;
    def.userData.pointer = id.index;
    bodies_.find(id)->body = world_->CreateBody(&def);
    return id;
}

void PhysicsWorld::destroyBody(BodyId id) {
    if (refusedWhileStepping("destroyBody")) return;
    BodyRecord* record = liveBody(id, "destroyBody");
    if (record == nullptr) return;
    // Held locally for two passes: trigger pairs end before Box2D destroys the body, and the
    // records are erased after the solid ends are flushed, because both kinds of event read the
    // owner from the record.
    const std::vector<ColliderId> colliders = std::move(record->colliders);
    for (const ColliderId c : colliders)
        endTriggerPairs(c);
    // Must come before DestroyBody, as the bounds are read from the body's fixtures.
    wakeNeighbours(*record->body);
    world_->DestroyBody(record->body);
    flushSolidContacts();
    for (const ColliderId c : colliders)
        colliders_.erase(c);
    bodies_.erase(id);
}

std::uint64_t PhysicsWorld::ownerOf(BodyId id) const {
    const BodyRecord* record = liveBody(id, "ownerOf");
    return record ? record->ownerId : 0;
}

void PhysicsWorld::setType(BodyId id, BodyType type) {
    if (refusedWhileStepping("setType")) return;
    BodyRecord* record = liveBody(id, "setType");
    if (record == nullptr) return;
    if (!isKnown(type)) {
        log::error("physics: body type {} is unknown, keeping the current one", static_cast<int>(type));
        return;
    }
    b2Body& body = *record->body;
    // Setting the same type again changes nothing, so a moving kinematic body keeps its velocity.
    if (body.GetType() == toB2(type)) return;
    wakeNeighbours(body);
    body.SetType(toB2(type));
    // Without this a falling body made kinematic would keep its speed and drift on, as Box2D
    // itself stops only bodies that turn static.
    if (type != BodyType::Dynamic) {
        body.SetLinearVelocity(b2Vec2_zero);
        body.SetAngularVelocity(0.0f);
    }
    flushSolidContacts();
    // SetType makes Box2D recompute the mass from the fixtures, so an override has to be put back.
    applyMass(*record);
}

BodyType PhysicsWorld::type(BodyId id) const {
    const BodyRecord* record = liveBody(id, "type");
    return record ? fromB2(record->body->GetType()) : BodyType::Static;
}

void PhysicsWorld::setSimulated(BodyId id, bool simulated) {
    if (refusedWhileStepping("setSimulated")) return;
    BodyRecord* record = liveBody(id, "setSimulated");
    if (record == nullptr || record->body->IsEnabled() == simulated) return;
    b2Body& body = *record->body;
    // The tracker holds these pairs, not Box2D, so they are ended by hand; solid ends come from
    // SetEnabled itself and are flushed below.
    if (!simulated) {
        for (const ColliderId c : record->colliders)
            endTriggerPairs(c);
    }
    // wakeNeighbours looks around only while the body is enabled, so it runs before switching off
    // and once more after switching on.
    wakeNeighbours(body);
    body.SetEnabled(simulated);
    flushSolidContacts();
    if (simulated) wakeNeighbours(body);
}

bool PhysicsWorld::isSimulated(BodyId id) const {
    const BodyRecord* record = liveBody(id, "isSimulated");
    return record && record->body->IsEnabled();
}

void PhysicsWorld::setGravityScale(BodyId id, float scale) {
    BodyRecord* record = liveBody(id, "setGravityScale");
    if (record == nullptr) return;
    if (!isFinite(scale)) {
        log::error("physics: gravity scale {} is not finite, keeping the current one", scale);
        return;
    }
    record->body->SetGravityScale(scale);
    // A sleeping body would not feel the new scale until something else woke it.
    record->body->SetAwake(true);
}

float PhysicsWorld::gravityScale(BodyId id) const {
    const BodyRecord* record = liveBody(id, "gravityScale");
    return record ? record->body->GetGravityScale() : 1.0f;
}

void PhysicsWorld::setFixedRotation(BodyId id, bool fixed) {
    if (refusedWhileStepping("setFixedRotation")) return;
    BodyRecord* record = liveBody(id, "setFixedRotation");
    if (record == nullptr) return;
    record->body->SetFixedRotation(fixed);
    // SetFixedRotation recomputes the mass data too, which would lose an override.
    applyMass(*record);
}

void PhysicsWorld::setMass(BodyId id, float mass) {
    if (refusedWhileStepping("setMass")) return;
    BodyRecord* record = liveBody(id, "setMass");
    if (record == nullptr) return;
    if (!isFinite(mass) || mass < 0.0f) {
        log::error("physics: mass {} is unusable, keeping the current one", mass);
        return;
    }
    // Zero is accepted and removes the override: applyMass then leaves the mass that Box2D derives
    // from density.
    record->massOverride = mass;
    applyMass(*record);
}

float PhysicsWorld::mass(BodyId id) const {
    const BodyRecord* record = liveBody(id, "mass");
    return record ? record->body->GetMass() : 0.0f;
}

bool PhysicsWorld::isAwake(BodyId id) const {
    const BodyRecord* record = liveBody(id, "isAwake");
    return record && record->body->IsAwake();
}

void PhysicsWorld::setTransform(BodyId id, Vec2 position, float angleRadians) {
    if (refusedWhileStepping("setTransform")) return;
    BodyRecord* record = liveBody(id, "setTransform");
    if (record == nullptr) return;
    if (!isFinite(position) || !isFinite(angleRadians)) {
        log::error("physics: non-finite pose for the body of owner {} ignored", record->ownerId);
        return;
    }
    b2Body& body = *record->body;
    // Called at the old place for bodies that lose their support, and again after the move for
    // those now close by.
    wakeNeighbours(body);
    body.SetTransform(toB2(position), angleRadians);
    // Box2D does not wake a teleported body, and a sleeping pair reports nothing.
    body.SetAwake(true);
    wakeNeighbours(body);
}

BodyPose PhysicsWorld::pose(BodyId id) const {
    const BodyRecord* record = liveBody(id, "pose");
    if (record == nullptr) return {};
    return {fromB2(record->body->GetPosition()), record->body->GetAngle()};
}

void PhysicsWorld::setLinearVelocity(BodyId id, Vec2 velocity) {
    BodyRecord* record = liveBody(id, "setLinearVelocity");
    if (record == nullptr) return;
    if (!isFinite(velocity)) {
        log::error("physics: non-finite velocity for the body of owner {} ignored", record->ownerId);
        return;
    }
    record->body->SetLinearVelocity(toB2(velocity));
}

Vec2 PhysicsWorld::linearVelocity(BodyId id) const {
    const BodyRecord* record = liveBody(id, "linearVelocity");
    return record ? fromB2(record->body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::setAngularVelocity(BodyId id, float radiansPerSecond) {
    BodyRecord* record = liveBody(id, "setAngularVelocity");
    if (record == nullptr) return;
    if (!isFinite(radiansPerSecond)) {
        log::error("physics: non-finite angular velocity for the body of owner {} ignored", record->ownerId);
        return;
    }
    record->body->SetAngularVelocity(radiansPerSecond);
}

float PhysicsWorld::angularVelocity(BodyId id) const {
    const BodyRecord* record = liveBody(id, "angularVelocity");
    return record ? record->body->GetAngularVelocity() : 0.0f;
}

// Forces add up until the next step: (3,0) and then (0,4) give (3,4), applied once. forcePending
// keeps the body from being listed twice in pushedBodies_.
void PhysicsWorld::addForceForOneStep(BodyId id, Vec2 force) {
    BodyRecord* record = liveBody(id, "addForceForOneStep");
    if (record == nullptr) return;
    if (!isFinite(force)) {
        log::error("physics: non-finite force on the body of owner {} ignored", record->ownerId);
        return;
    }
    record->pendingForce = record->pendingForce + force;
    if (!record->forcePending) pushedBodies_.push_back(id);
    record->forcePending = true;
}

void PhysicsWorld::applyPendingForces() {
    for (const BodyId id : pushedBodies_) {
        BodyRecord* record = bodies_.find(id);
        // The body may have been destroyed since the force was added; that is normal, so liveBody
        // and its error message are not used.
        if (record == nullptr) continue;
        record->body->ApplyForceToCenter(toB2(record->pendingForce), true);
        // Reset together with the flag, so a force added after this step starts from zero and
        // lists the body again.
        record->pendingForce = {};
        record->forcePending = false;
    }
    pushedBodies_.clear();
}

// --- Colliders ---

ColliderId PhysicsWorld::addBox(BodyId body, Vec2 halfSize, Vec2 offset, const ColliderSettings& settings) {
    if (refusedWhileStepping("addBox") || liveBody(body, "addBox") == nullptr) return {};
    return attach(body, ColliderShape::box(halfSize, offset), settings);
}

ColliderId PhysicsWorld::addCircle(BodyId body, float radius, Vec2 offset, const ColliderSettings& settings) {
    if (refusedWhileStepping("addCircle") || liveBody(body, "addCircle") == nullptr) return {};
    return attach(body, ColliderShape::circle(radius, offset), settings);
}

ColliderId PhysicsWorld::addPolygon(BodyId body, std::span<const Vec2> vertices,
                                    const ColliderSettings& settings) {
    if (refusedWhileStepping("addPolygon") || liveBody(body, "addPolygon") == nullptr) return {};
    return attach(body, ColliderShape::polygon(vertices), settings);
}

// The callers have already checked the body, so the lookup is dereferenced directly. The collider
// takes the owner from its settings or, when none is set there, the body's.
ColliderId PhysicsWorld::attach(BodyId body, const ColliderShape& shape, const ColliderSettings& settings) {
    BodyRecord& owner = *bodies_.find(body);
    const ColliderId id = colliders_.insert(ColliderRecord{settings.ownerId.value_or(owner.ownerId), body,
                                                           shape, sanitized(settings), true, nullptr});
    owner.colliders.push_back(id);
    // Needs the id, since the fixture stores its index for the contact callbacks.
    createFixture(id);
    return id;
}

void PhysicsWorld::destroyCollider(ColliderId id) {
    if (refusedWhileStepping("destroyCollider")) return;
    ColliderRecord* record = liveCollider(id, "destroyCollider");
    if (record == nullptr) return;
    const BodyId bodyId = record->body;
    // Comes before the erase, because the ends it queues read the owner from this record. A
    // disabled collider has no fixture, and the call returns at once.
    removeFixture(id, true);
    if (BodyRecord* body = bodies_.find(bodyId)) std::erase(body->colliders, id);
    colliders_.erase(id);
}

std::uint64_t PhysicsWorld::ownerOf(ColliderId id) const {
    const ColliderRecord* record = liveCollider(id, "ownerOf");
    return record ? record->ownerId : 0;
}

BodyId PhysicsWorld::bodyOf(ColliderId id) const {
    const ColliderRecord* record = liveCollider(id, "bodyOf");
    return record ? record->body : BodyId{};
}

// Switching off removes the fixture but keeps the record and its id; settings changed meanwhile
// take effect when createFixture reads them.
void PhysicsWorld::setColliderEnabled(ColliderId id, bool enabled) {
    if (refusedWhileStepping("setColliderEnabled")) return;
    ColliderRecord* record = liveCollider(id, "setColliderEnabled");
    if (record == nullptr || record->enabled == enabled) return;
    record->enabled = enabled;
    if (enabled) {
        createFixture(id);
    } else {
        removeFixture(id, true);
    }
}

bool PhysicsWorld::isColliderEnabled(ColliderId id) const {
    const ColliderRecord* record = liveCollider(id, "isColliderEnabled");
    return record && record->enabled;
}

void PhysicsWorld::setTrigger(ColliderId id, bool isTrigger) {
    if (refusedWhileStepping("setTrigger")) return;
    ColliderRecord* record = liveCollider(id, "setTrigger");
    if (record == nullptr || record->settings.isTrigger == isTrigger) return;
    record->settings.isTrigger = isTrigger;
    if (!record->enabled) return;
    // Overlaps that still hold stay open; the next trigger pass ends the ones that no longer count.
    removeFixture(id, false);
    // The fixture is rebuilt, not changed in place, because being a trigger also sets its density
    // to zero in FixtureFactory.
    createFixture(id);
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
    const ColliderRecord* record = liveCollider(id, "isTrigger");
    return record && record->settings.isTrigger;
}

void PhysicsWorld::setCollisionFilter(ColliderId id, CollisionFilter filter) {
    if (refusedWhileStepping("setCollisionFilter")) return;
    ColliderRecord* record = liveCollider(id, "setCollisionFilter");
    if (record == nullptr) return;
    record->settings.filter = filter;
    // A disabled collider has only the stored filter, which its next fixture will use.
    if (record->fixture == nullptr) return;
    // Starts from the current data so that the group index stays as it was.
    b2Filter data = record->fixture->GetFilterData();
    data.categoryBits = filter.category;
    data.maskBits = filter.mask;
    record->fixture->SetFilterData(data); // Box2D ends the contacts this forbids during the next step
    wakeNeighbours(*record->fixture->GetBody());
}

CollisionFilter PhysicsWorld::collisionFilter(ColliderId id) const {
    const ColliderRecord* record = liveCollider(id, "collisionFilter");
    return record ? record->settings.filter : CollisionFilter{};
}

void PhysicsWorld::createFixture(ColliderId id) {
    ColliderRecord& record = *colliders_.find(id);
    BodyRecord& body = *bodies_.find(record.body);
    record.fixture = FixtureFactory::create(*body.body, record.shape, record.settings, id.index);
    // CreateFixture can recompute the body's mass from density, so the override is applied again;
    // the wake comes last so that the bounds include the new fixture.
    applyMass(body);
    wakeNeighbours(*body.body);
}

void PhysicsWorld::removeFixture(ColliderId id, bool endTriggerPairsNow) {
    ColliderRecord& record = *colliders_.find(id);
    if (record.fixture == nullptr) return;
    if (endTriggerPairsNow) endTriggerPairs(id);
    BodyRecord& body = *bodies_.find(record.body);
    // Done while the fixture still exists, so its box counts towards the area searched.
    wakeNeighbours(*body.body);
    body.body->DestroyFixture(record.fixture);
    record.fixture = nullptr;
    // DestroyFixture reports the contacts it ends, and the collider's record is still there to
    // resolve them.
    flushSolidContacts();
    applyMass(body);
}

void PhysicsWorld::applyMass(BodyRecord& record) {
    b2Body& body = *record.body;
    // Starts from the mass the fixtures give, so the scaling below does not build on an earlier
    // override.
    body.ResetMassData();
    if (record.massOverride <= 0.0f || body.GetType() != b2_dynamicBody) return;
    b2MassData data;
    body.GetMassData(&data);
    // Scaling mass and inertia together keeps the centre and the shape of the distribution.
    const float factor = data.mass > 0.0f ? record.massOverride / data.mass : 0.0f;
    data.mass = record.massOverride;
    // With mass 2 and inertia 0.5 from the fixtures and an override of 6, the factor is 3 and the
    // inertia becomes 1.5.
    data.I *= factor;
    body.SetMassData(&data);
}

void PhysicsWorld::wakeNeighbours(b2Body& body) {
    body.SetAwake(true);
    b2AABB bounds;
    if (!body.IsEnabled() || !boundsOf(body, neighbourMargin, bounds)) return;
    OverlapCollector collector;
    // Matches boxes rather than exact shapes, so a body merely close by is woken as well.
    for (b2Fixture* fixture : collector.query(*world_, bounds))
        fixture->GetBody()->SetAwake(true);
}

// --- Events ---

std::vector<ContactEvent> PhysicsWorld::takeEvents() {
    return events_.take();
}

void PhysicsWorld::flushSolidContacts() {
    events_.flushSolid(colliders_);
}

void PhysicsWorld::endTriggerPairs(ColliderId id) {
    events_.endTriggerPairs(id, colliders_);
}

// --- Lookups ---

BodyRecord* PhysicsWorld::liveBody(BodyId id, std::string_view action) {
    // The const version does the lookup and the logging; casting const away is allowed because
    // this object is not const.
    return const_cast<BodyRecord*>(std::as_const(*this).liveBody(id, action));
}

// Logs the action by name and returns null, so callers can pick their own neutral result, such as
// 0 or an empty id.
const BodyRecord* PhysicsWorld::liveBody(BodyId id, std::string_view action) const {
    const BodyRecord* record = bodies_.find(id);
    if (record == nullptr) log::error("physics: {} on a missing body {}:{}", action, id.index, id.generation);
    return record;
}

ColliderRecord* PhysicsWorld::liveCollider(ColliderId id, std::string_view action) {
    return const_cast<ColliderRecord*>(std::as_const(*this).liveCollider(id, action));
}

const ColliderRecord* PhysicsWorld::liveCollider(ColliderId id, std::string_view action) const {
    const ColliderRecord* record = colliders_.find(id);
    if (record == nullptr)
        log::error("physics: {} on a missing collider {}:{}", action, id.index, id.generation);
    return record;
}

// True means refused: the caller returns without touching Box2D, whose world is locked during
// Step.
bool PhysicsWorld::refusedWhileStepping(std::string_view action) const {
    if (!stepping_) return false;
    log::error("physics: {} refused while the world steps", action);
    return true;
}

} // namespace engine::physics
