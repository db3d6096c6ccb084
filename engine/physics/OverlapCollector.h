#pragma once
// Collects the fixtures whose broad-phase boxes overlap a query box.
#include <box2d/b2_world_callbacks.h>

#include <vector>

class b2World;
struct b2AABB;

namespace engine::physics {

class OverlapCollector final : public b2QueryCallback {
public:
    // Replaces the previous result; the returned list lives until the next query.
    const std::vector<b2Fixture*>& query(const b2World& world, const b2AABB& box);

    bool ReportFixture(b2Fixture* fixture) override;

private:
    std::vector<b2Fixture*> found_;
};

} // namespace engine::physics
