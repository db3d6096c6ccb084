#pragma once
// Binds the physics world to the scene: bodies follow their objects (or move them, for
// dynamic bodies), and contact events become trigger hooks on both objects' components.
#include "engine/core/Handle.h"
#include "engine/core/ISystem.h"
#include "engine/physics/PhysicsWorld.h"

#include <unordered_map>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class World;

class PhysicsSystem : public ISystem {
public:
    PhysicsSystem();
    physics::PhysicsWorld& world() { return world_; }

    void fixedStep(Engine& engine) override;
    void shutdown(Engine& engine) override;

    // Called by the components.
    void attach(Collider2D& collider);
    void detach(Collider2D& collider);
    void createBody(Rigidbody2D& body);
    void destroyBody(Rigidbody2D& body);
    // Colliders of `object` and its children move to the body they now belong to.
    void reattachColliders(GameObject& object);

private:
    struct Body {
        physics::BodyId id;
        ObjectId object;
        bool fromRigidbody = false;
        int colliders = 0;
        Vec2 lastPosition;
        float lastAngle = 0;
    };
    static std::uint64_t key(physics::ColliderId id) {
        return (std::uint64_t(id.generation) << 32) | id.index;
    }
    Body* bodyForObject(GameObject& object);
    Body& staticBodyFor(GameObject& object);
    void syncIn(World& world);
    void syncOut(World& world);
    // Delivers buffered contact events; `dying` stands in for a collider being removed.
    void deliver(World& world, Collider2D* dying = nullptr);
    Collider2D* colliderFor(World& world, physics::ColliderId id, Collider2D* dying);

    physics::PhysicsWorld world_;
    std::unordered_map<std::uint64_t, Body> bodies_;                // by object key
    std::unordered_map<std::uint64_t, ComponentId> colliders_;      // by collider key
    std::unordered_map<std::uint64_t, std::uint64_t> colliderBody_; // collider key -> object key of its body
};

} // namespace engine
