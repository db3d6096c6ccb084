#include "engine/physics/TriggerScanner.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace engine::physics {

namespace {

bool onStaticBody(const ColliderRecord& record) {
    return record.fixture->GetBody()->GetType() == b2_staticBody;
}

} // namespace

// A trigger on a static body meets only fixtures of moving bodies (unless static pairs count), and
// every fixture of a moving body scans: the many static zones of a level never query.
bool TriggerScanner::scans(const ColliderRecord& record, bool staticPairs) {
    if (!onStaticBody(record)) return true;
    return record.settings.isTrigger && staticPairs;
}

void TriggerScanner::scan(const b2World& world, const ColliderPool& colliders, bool staticPairs,
                          std::vector<ColliderPair>& pairs) {
    pairs.clear();
    colliders.forEach([&](ColliderId id, const ColliderRecord& record) {
        if (record.fixture == nullptr || !record.fixture->GetBody()->IsEnabled()) return;
        if (scans(record, staticPairs)) scanFixture(world, colliders, id, record, staticPairs, pairs);
    });
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

void TriggerScanner::scanFixture(const b2World& world, const ColliderPool& colliders, ColliderId id,
                                 const ColliderRecord& self, bool staticPairs,
                                 std::vector<ColliderPair>& pairs) {
    const b2Fixture& fixture = *self.fixture;
    const b2Transform& transform = fixture.GetBody()->GetTransform();
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, transform, 0);
    for (b2Fixture* candidate : collector_.query(world, box)) {
        if (candidate->GetBody() == fixture.GetBody()) continue;
        const ColliderId otherId =
            colliders.idAt(static_cast<std::uint32_t>(candidate->GetUserData().pointer));
        const ColliderRecord* other = colliders.find(otherId);
        if (other == nullptr || !mayMeet(id, self, otherId, *other, staticPairs)) continue;
        if (b2TestOverlap(fixture.GetShape(), 0, candidate->GetShape(), 0, transform,
                          candidate->GetBody()->GetTransform())) {
            pairs.push_back(ColliderPair::of(id, otherId));
        }
    }
}

bool TriggerScanner::mayMeet(ColliderId id, const ColliderRecord& self, ColliderId otherId,
                             const ColliderRecord& other, bool staticPairs) {
    // Only pairs with a trigger count here; a solid finds the triggers that do not scan themselves.
    if (!self.settings.isTrigger && (!other.settings.isTrigger || scans(other, staticPairs))) return false;
    // Two triggers that both scan see each other; only the lower id tests the pair.
    if (self.settings.isTrigger && other.settings.isTrigger && scans(other, staticPairs) && otherId < id)
        return false;
    if (onStaticBody(self) && onStaticBody(other) && !staticPairs) return false;
    return self.settings.filter.accepts(other.settings.filter);
}

} // namespace engine::physics
