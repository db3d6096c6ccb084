/*
 * Checks hulls by signed area, convexity and vertex count, then puts collider shapes to the same
 * measures. Point lists go through ConvexHull::of with a budget of 8 vertices and a tolerance of
 * 0.005. The checks do not depend on which vertex a hull starts from.
 */
#include "engine/physics/ConvexHull.h"
#include "engine/physics/ColliderShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace engine::physics {
namespace {

std::vector<Vec2> circleOf(int count, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

TEST(ConvexHull, DropsInnerCollinearAndRepeatedPoints) {
    const std::vector<Vec2> points{{0, 0}, {2, 0}, {1, 0}, {2, 2}, {1, 1}, {0, 2}, {2, 2}, {2.001f, 2.0f}};
    const std::vector<Vec2> hull = ConvexHull::of(points, 8, 0.005f);
    EXPECT_EQ(hull.size(), 4u);
    EXPECT_TRUE(ConvexHull::isConvex(hull));
    // The last point lies 0.001 from (2, 2), within the 0.005 tolerance. Whichever of the two
    // stays, the area is 4 or 4.001.
    EXPECT_NEAR(ConvexHull::area(hull), 4.0f, 0.01f);
}

TEST(ConvexHull, TrimsToTheVertexBudgetKeepingMostArea) {
    const std::vector<Vec2> hull = ConvexHull::of(circleOf(20, 1.0f), 8, 0.005f);
    EXPECT_EQ(hull.size(), 8u);
    EXPECT_TRUE(ConvexHull::isConvex(hull));
    // Eight of 20 points cannot be evenly spaced; the best choice alternates gaps of 36 and 54
    // degrees and covers about 2.79.
    EXPECT_GT(ConvexHull::area(hull), 2.6f); // a regular octagon in the unit circle has 2.83
}

TEST(ConvexHull, ClockwiseInputComesOutCounterClockwise) {
    const std::vector<Vec2> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Area is signed: this clockwise unit square gives -1.
    EXPECT_LT(ConvexHull::area(clockwise), 0.0f);
    EXPECT_GT(ConvexHull::area(ConvexHull::of(clockwise, 8, 0.005f)), 0.0f);
}

TEST(ColliderShape, ConcaveOutlineBecomesItsHull) {
    // An L shape: the hull fills the notch.
    const std::vector<Vec2> outline{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const ColliderShape shape = ColliderShape::polygon(outline);
    EXPECT_EQ(shape.kind(), ColliderShape::Kind::Polygon);
    EXPECT_EQ(shape.vertices().size(), 5u);
    // Dropping (1, 1) adds the triangle (1, 1), (2, 1), (1, 2) of area 0.5 to the L's 3.
    EXPECT_NEAR(ConvexHull::area(shape.vertices()), 3.5f, 1e-4f);
}

TEST(ColliderShape, BoxCornersFollowTheOffset) {
    const ColliderShape shape = ColliderShape::box({1.0f, 0.5f}, {3.0f, 0.0f});
    ASSERT_EQ(shape.vertices().size(), 4u);
    EXPECT_EQ(shape.center(), (Vec2{3.0f, 0.0f}));
    // The first argument holds half extents, so the box is 2 by 1.
    EXPECT_NEAR(ConvexHull::area(shape.vertices()), 2.0f, 1e-5f);
}

} // namespace
} // namespace engine::physics
