/*
 * Rejects fixture pairs that include a sensor and leaves the rest to Box2D's default filter rules.
 */
#include "engine/physics/SolidContactFilter.h"

#include <box2d/b2_fixture.h>

namespace engine::physics {

bool SolidContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    if (fixtureA->IsSensor() || fixtureB->IsSensor()) return false;
    return b2ContactFilter::ShouldCollide(fixtureA, fixtureB);
}

} // namespace engine::physics
