/*
 * Runs a box query and gathers the fixtures Box2D reports into a list kept by the collector.
 */
#include "engine/physics/OverlapCollector.h"

#include <box2d/b2_world.h>

namespace engine::physics {

const std::vector<b2Fixture*>& OverlapCollector::query(const b2World& world, const b2AABB& box) {
    found_.clear();
    world.QueryAABB(this, box);
    return found_;
}

bool OverlapCollector::ReportFixture(b2Fixture* fixture) {
    found_.push_back(fixture);
    // False would end the query at this fixture.
    return true;
}

} // namespace engine::physics
