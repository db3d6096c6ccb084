#pragma once
// The engine's 2D physics world on Box2D, with no knowledge of scenes: bodies and colliders are
// addressed by handles, and each carries the 64-bit id of the object that owns it.
//
// Solid contacts come from Box2D (so only where one body is dynamic); trigger overlaps come from
// an own pass after each step that covers every pair of body types, sleeping ones included.
// All contact begins and ends are buffered and drained by the caller after the step; colliders
// that are destroyed or switched off while overlapping add their ends to the same buffer.
// Units are meters, kilograms and seconds; angles are radians, counter-clockwise.
#include "engine/core/Vec.h"
#include "engine/physics/BodyId.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BodyType.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/ColliderSettings.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactEventQueue.h"
#include "engine/physics/SlotPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class b2Body;
class b2World;

namespace engine::physics {

class PhysicsWorld {
public:
    static constexpr Vec2 defaultGravity{0.0f, -9.81f};

    explicit PhysicsWorld(Vec2 gravity = defaultGravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- World ---
    void setGravity(Vec2 gravity);
    Vec2 gravity() const;
    // Whether triggers report overlaps between two static bodies (off, as in common 2D engines).
    void setStaticTriggerPairs(bool enabled) { staticTriggerPairs_ = enabled; }
    bool staticTriggerPairs() const { return staticTriggerPairs_; }
    // One physics step of `dt` seconds; the engine's fixed-step loop calls it.
    void step(float dt);
    bool isStepping() const { return stepping_; }
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t colliderCount() const { return colliders_.size(); }

    // --- Bodies ---
    BodyId createBody(std::uint64_t ownerId, BodyType type, Vec2 position, float angleRadians = 0.0f);
    // Also destroys its colliders; their contacts end.
    void destroyBody(BodyId body);
    bool isValid(BodyId body) const { return bodies_.find(body) != nullptr; }
    std::uint64_t ownerOf(BodyId body) const;

    // Switching away from dynamic stops the body: a kinematic body moves only when told to.
    void setType(BodyId body, BodyType type);
    BodyType type(BodyId body) const;
    // A body that is not simulated has no contacts at all until switched back.
    void setSimulated(BodyId body, bool simulated);
    bool isSimulated(BodyId body) const;
    void setGravityScale(BodyId body, float scale);
    float gravityScale(BodyId body) const;
    void setFixedRotation(BodyId body, bool fixed);
    // A fixed mass (kilograms) instead of the one from collider densities; 0 goes back to the latter.
    void setMass(BodyId body, float mass);
    float mass(BodyId body) const;
    bool isAwake(BodyId body) const;

    // Teleports and wakes the body and whatever touches it, before and after.
    void setTransform(BodyId body, Vec2 position, float angleRadians);
    BodyPose pose(BodyId body) const;
    void setLinearVelocity(BodyId body, Vec2 velocity);
    Vec2 linearVelocity(BodyId body) const;
    void setAngularVelocity(BodyId body, float radiansPerSecond);
    float angularVelocity(BodyId body) const;
    // A force (newtons) acting during the next step only, then dropped: velocity changes by
    // force / mass * dt. Pushes add up within a step; non-dynamic bodies ignore them.
    void addForceForOneStep(BodyId body, Vec2 force);

    // --- Colliders (geometry in the body's local space) ---
    ColliderId addBox(BodyId body, Vec2 halfSize, Vec2 offset = {}, const ColliderSettings& settings = {});
    ColliderId addCircle(BodyId body, float radius, Vec2 offset = {}, const ColliderSettings& settings = {});
    // A convex outline of up to 8 vertices; anything else is replaced by its convex hull.
    ColliderId addPolygon(BodyId body, std::span<const Vec2> vertices, const ColliderSettings& settings = {});
    void destroyCollider(ColliderId collider);
    bool isValid(ColliderId collider) const { return colliders_.find(collider) != nullptr; }
    std::uint64_t ownerOf(ColliderId collider) const;
    BodyId bodyOf(ColliderId collider) const;

    // A switched-off collider has no contacts and no mass; its contacts end at once.
    void setColliderEnabled(ColliderId collider, bool enabled);
    bool isColliderEnabled(ColliderId collider) const;
    void setTrigger(ColliderId collider, bool isTrigger);
    bool isTrigger(ColliderId collider) const;
    void setCollisionFilter(ColliderId collider, CollisionFilter filter);
    CollisionFilter collisionFilter(ColliderId collider) const;

    // --- Contact events ---
    // Events buffered since the last take, oldest first.
    std::span<const ContactEvent> events() const { return events_.events(); }
    // Moves the buffer out; deliver from the returned copy, since handlers may destroy colliders.
    std::vector<ContactEvent> takeEvents();

private:
    BodyRecord* liveBody(BodyId id, std::string_view action);
    const BodyRecord* liveBody(BodyId id, std::string_view action) const;
    ColliderRecord* liveCollider(ColliderId id, std::string_view action);
    const ColliderRecord* liveCollider(ColliderId id, std::string_view action) const;
    bool refusedWhileStepping(std::string_view action) const;

    ColliderId attach(BodyId body, const ColliderShape& shape, const ColliderSettings& settings);
    void createFixture(ColliderId id);
    void removeFixture(ColliderId id, bool endTriggerPairs);
    void applyMass(BodyRecord& record);
    void wakeNeighbours(b2Body& body);
    void applyPendingForces();

    void flushSolidContacts();
    void endTriggerPairs(ColliderId id);

    // Declared before the world, which keeps pointers to its listener and filter.
    ContactEventQueue events_;
    std::unique_ptr<b2World> world_;
    SlotPool<BodyRecord, BodyId> bodies_;
    ColliderPool colliders_;
    std::vector<BodyId> pushedBodies_;
    bool staticTriggerPairs_ = false;
    bool stepping_ = false;
};

} // namespace engine::physics
