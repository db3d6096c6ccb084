#pragma once
// Turns a collider's geometry and settings into a Box2D fixture on a body.
#include "engine/physics/ColliderSettings.h"
#include "engine/physics/ColliderShape.h"

#include <cstdint>

class b2Body;
class b2Fixture;

namespace engine::physics {

class FixtureFactory {
public:
    // `colliderIndex` goes into the fixture's user data so callbacks can find the collider.
    static b2Fixture* create(b2Body& body, const ColliderShape& shape, const ColliderSettings& settings,
                             std::uint32_t colliderIndex);
};

} // namespace engine::physics
