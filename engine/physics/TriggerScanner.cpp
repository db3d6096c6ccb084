#include "engine/physics/TriggerScanner.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace engine::physics {

void TriggerScanner::scan(const b2World& world, const ColliderPool& colliders, bool staticPairs,
                          std::vector<ColliderPair>& pairs) {
    pairs.clear();
    colliders.forEach([&](ColliderId id, const ColliderRecord& record) {
        if (!record.settings.isTrigger || record.fixture == nullptr) return;
        if (!record.fixture->GetBody()->IsEnabled()) return;
        scanTrigger(world, colliders, id, record, staticPairs, pairs);
    });
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

void TriggerScanner::scanTrigger(const b2World& world, const ColliderPool& colliders, ColliderId id,
                                 const ColliderRecord& trigger, bool staticPairs,
                                 std::vector<ColliderPair>& pairs) {
    const b2Fixture& fixture = *trigger.fixture;
    const b2Transform& transform = fixture.GetBody()->GetTransform();
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, transform, 0);
    for (b2Fixture* candidate : collector_.query(world, box)) {
        if (candidate->GetBody() == fixture.GetBody()) continue;
        const ColliderId otherId =
            colliders.idAt(static_cast<std::uint32_t>(candidate->GetUserData().pointer));
        const ColliderRecord* other = colliders.find(otherId);
        if (other == nullptr || !mayMeet(id, trigger, otherId, *other, staticPairs)) continue;
        if (b2TestOverlap(fixture.GetShape(), 0, candidate->GetShape(), 0, transform,
                          candidate->GetBody()->GetTransform())) {
            pairs.push_back(ColliderPair::of(id, otherId));
        }
    }
}

bool TriggerScanner::mayMeet(ColliderId id, const ColliderRecord& trigger, ColliderId otherId,
                             const ColliderRecord& other, bool staticPairs) {
    // Two triggers see each other; only the lower id tests the pair.
    if (other.settings.isTrigger && otherId < id) return false;
    const bool bothStatic = trigger.fixture->GetBody()->GetType() == b2_staticBody &&
                            other.fixture->GetBody()->GetType() == b2_staticBody;
    if (bothStatic && !staticPairs) return false;
    return trigger.settings.filter.accepts(other.settings.filter);
}

} // namespace engine::physics
