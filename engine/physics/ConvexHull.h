#pragma once
// Convex hull of a point cloud, trimmed to a vertex budget, for polygon colliders.
#include "engine/core/Vec.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine::physics {

class ConvexHull {
public:
    // Counter-clockwise hull without collinear points or points closer than `weldDistance`.
    // Above `maxVertices` the vertices that lose the least area are dropped.
    static std::vector<Vec2> of(std::span<const Vec2> points, std::size_t maxVertices, float weldDistance);
    // Signed area of a polygon, positive when counter-clockwise.
    static float area(std::span<const Vec2> polygon);
    // Moves every edge of a convex counter-clockwise polygon inwards by `distance`.
    // Empty when the polygon is too small or too sharp for that (an edge would get shorter
    // than half of `distance`).
    static std::vector<Vec2> inset(std::span<const Vec2> polygon, float distance);
    // True when the polygon is convex and counter-clockwise (collinear corners count as not convex).
    static bool isConvex(std::span<const Vec2> polygon);

private:
    static std::vector<Vec2> monotoneChain(std::vector<Vec2> points);
    static void weld(std::vector<Vec2>& hull, float weldDistance);
    static void trim(std::vector<Vec2>& hull, std::size_t maxVertices);
};

} // namespace engine::physics
