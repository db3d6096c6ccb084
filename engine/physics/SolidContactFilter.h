#pragma once
// Keeps triggers out of Box2D's contact solver: trigger overlaps are found by TriggerScanner instead,
// which also sees the kinematic and static pairs that Box2D never pairs up.
#include <box2d/b2_world_callbacks.h>

namespace engine::physics {

class SolidContactFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};

} // namespace engine::physics
