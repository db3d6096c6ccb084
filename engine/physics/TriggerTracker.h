#pragma once
// Remembers which trigger pairs overlap, so each overlap yields one begin and one end.
#include "engine/physics/ColliderPair.h"

#include <cstddef>
#include <vector>

namespace engine::physics {

class TriggerTracker {
public:
    struct Change {
        ColliderPair pair;
        bool begin = true;
    };

    // Takes this step's overlaps (sorted, no repeats) and appends to `changes` the pairs
    // that ended, then the pairs that began, each in pair order.
    void update(const std::vector<ColliderPair>& current, std::vector<Change>& changes);
    // Drops every pair with `collider` and returns them; used when a collider goes away between steps.
    std::vector<ColliderPair> forget(ColliderId collider);

    std::size_t size() const { return pairs_.size(); }

private:
    std::vector<ColliderPair> pairs_;
};

} // namespace engine::physics
