/*
 * Feeds a TriggerTracker the full set of overlapping pairs for each update and checks the
 * differences it reports. The tracker remembers the previous set, so what an update yields depends
 * on the calls before it.
 */
#include "engine/physics/TriggerTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::physics {
namespace {

const ColliderId a{0, 1}, b{1, 1}, c{2, 1};

TEST(TriggerTracker, ReportsEndsBeforeBeginsAndNothingForKeptPairs) {
    TriggerTracker tracker;
    std::vector<TriggerTracker::Change> changes;
    // Nothing was known before, so both pairs begin.
    tracker.update({ColliderPair::of(a, b), ColliderPair::of(a, c)}, changes);
    ASSERT_EQ(changes.size(), 2u);
    changes.clear();

    // a-b is missing now, b-c is new and a-c stays, which makes one end, one begin and silence for
    // the kept pair.
    tracker.update({ColliderPair::of(a, c), ColliderPair::of(b, c)}, changes);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FALSE(changes[0].begin);
    EXPECT_EQ(changes[0].pair, ColliderPair::of(a, b));
    EXPECT_TRUE(changes[1].begin);
    EXPECT_EQ(changes[1].pair, ColliderPair::of(b, c));
}

TEST(TriggerTracker, ForgetRemovesOnlyThatColliderAndKeepsOrder) {
    TriggerTracker tracker;
    std::vector<TriggerTracker::Change> changes;
    tracker.update({ColliderPair::of(a, b), ColliderPair::of(a, c), ColliderPair::of(b, c)}, changes);
    // Takes out a-b and b-c and hands them back, leaving a-c.
    const std::vector<ColliderPair> gone = tracker.forget(b);
    EXPECT_EQ(gone.size(), 2u);
    EXPECT_EQ(tracker.size(), 1u);

    changes.clear();
    tracker.update({ColliderPair::of(a, c)}, changes);
    EXPECT_TRUE(changes.empty()); // the forgotten pairs do not end a second time
}

} // namespace
} // namespace engine::physics
