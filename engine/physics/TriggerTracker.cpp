/*
 * Compares the overlaps of one step with the ones kept from the step before. update() takes two
 * sorted set differences, old minus new for the ends and new minus old for the begins, then keeps
 * the new list. forget() takes a collider's pairs out in between, so the next update() reports no
 * end for them.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <iterator>

namespace engine::physics {

void TriggerTracker::update(const std::vector<ColliderPair>& current, std::vector<Change>& changes) {
    const auto append = [&changes](bool begin) {
        return [&changes, begin](const ColliderPair& pair) { changes.push_back({pair, begin}); };
    };
    std::vector<ColliderPair> diff;
    // With {A, B} kept and {B, C} current, this leaves A as ended and the second difference leaves
    // C as begun; B yields nothing.
    std::set_difference(pairs_.begin(), pairs_.end(), current.begin(), current.end(),
                        std::back_inserter(diff));
    std::for_each(diff.begin(), diff.end(), append(false));
    diff.clear();
    std::set_difference(current.begin(), current.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(diff));
    std::for_each(diff.begin(), diff.end(), append(true));
    pairs_ = current;
}

std::vector<ColliderPair> TriggerTracker::forget(ColliderId collider) {
    std::vector<ColliderPair> gone;
    // Stable, so the pairs that stay remain sorted, as set_difference in the next update()
    // requires.
    const auto kept = std::stable_partition(
        pairs_.begin(), pairs_.end(), [collider](const ColliderPair& p) { return !p.contains(collider); });
    gone.assign(kept, pairs_.end());
    pairs_.erase(kept, pairs_.end());
    return gone;
}

} // namespace engine::physics
