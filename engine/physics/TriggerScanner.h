#pragma once
// Finds every overlapping pair that involves a trigger, for any pair of body types.
// Box2D pairs fixtures only when one body is dynamic and skips sleeping pairs, so triggers are
// kept out of its solver and tested here after each step with the exact shapes.
#include "engine/physics/ColliderId.h"
#include "engine/physics/ColliderPair.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/OverlapCollector.h"

#include <vector>

class b2World;

namespace engine::physics {

class TriggerScanner {
public:
    // Fills `pairs` (sorted, no repeats). Two static bodies meet only if `staticPairs` is set.
    void scan(const b2World& world, const ColliderPool& colliders, bool staticPairs,
              std::vector<ColliderPair>& pairs);

private:
    // Whether this collider queries its own neighbours: triggers and solids of moving bodies, and
    // static triggers only when static pairs count; the rest are found by those that do.
    static bool scans(const ColliderRecord& record, bool staticPairs);
    void scanFixture(const b2World& world, const ColliderPool& colliders, ColliderId id,
                     const ColliderRecord& self, bool staticPairs, std::vector<ColliderPair>& pairs);
    static bool mayMeet(ColliderId id, const ColliderRecord& self, ColliderId otherId,
                        const ColliderRecord& other, bool staticPairs);

    OverlapCollector collector_;
};

} // namespace engine::physics
