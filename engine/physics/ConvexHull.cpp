/*
 * Builds convex outlines from loose points and measures, checks or shrinks finished ones, reading
 * the turn at a corner from the sign of cross. The hull is made in stages: non-finite points are
 * dropped, monotoneChain orders the rest counter-clockwise, weld merges close neighbours and trim
 * cuts down to the budget. inset tests both its input and its result with isConvex and returns an
 * empty list on failure.
 */
#include "engine/physics/ConvexHull.h"

#include "engine/physics/Finite.h"

#include <algorithm>
#include <limits>

namespace engine::physics {

namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero when collinear.
// For (0,0), (1,0), (0,1) it is 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float distanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

std::vector<Vec2> ConvexHull::of(std::span<const Vec2> points, std::size_t maxVertices, float weldDistance) {
    std::vector<Vec2> finite;
    finite.reserve(points.size());
    // A NaN would break the ordering std::sort needs, so such points go before the chain is built.
    std::copy_if(points.begin(), points.end(), std::back_inserter(finite),
                 [](Vec2 p) { return isFinite(p); });
    std::vector<Vec2> hull = monotoneChain(std::move(finite));
    weld(hull, weldDistance);
    trim(hull, std::max<std::size_t>(maxVertices, 3));
    // May still hold fewer than three points, for instance when all input lies on one line.
    return hull;
}

float ConvexHull::area(std::span<const Vec2> polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

std::vector<Vec2> ConvexHull::inset(std::span<const Vec2> polygon, float distance) {
    const std::size_t n = polygon.size();
    if (!isConvex(polygon)) return {};
    std::vector<Vec2> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 edge = polygon[(i + 1) % n] - polygon[i];
        normals[i] = Vec2{edge.y, -edge.x} * (1.0f / edge.length());
    }
    std::vector<Vec2> result(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = normals[(i + n - 1) % n];
        const Vec2 after = normals[i];
        const float along = 1.0f + before.x * after.x + before.y * after.y;
        if (along < 0.1f) return {}; // a spike: the corner would move too far
        // Moves the corner so that both adjoining edges shift by distance: at a right angle along
        // is 1, so corner (0,0) of the square up to (2,2) inset by 0.1 lands on (0.1,0.1).
        result[i] = polygon[i] - (before + after) * (distance / along);
    }
    // Every edge must keep its direction (or the polygon turned inside out) and some length.
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 was = polygon[(i + 1) % n] - polygon[i];
        const Vec2 now = result[(i + 1) % n] - result[i];
        // A square of side 0.22 inset by 0.1 would keep edges of 0.02, below the limit of 0.05, so
        // the result is empty.
        if (was.x * now.x + was.y * now.y <= 0.0f || now.length() < 0.5f * distance) return {};
    }
    return isConvex(result) ? result : std::vector<Vec2>{};
}

bool ConvexHull::isConvex(std::span<const Vec2> polygon) {
    if (polygon.size() < 3) return false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) <= 0.0f) return false;
    }
    return true;
}

std::vector<Vec2> ConvexHull::monotoneChain(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;

    std::vector<Vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (const Vec2 p : points) { // lower chain
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f)
            --k;
        hull[k++] = p;
    }
    // Stops the upper chain from popping the point where the lower one ended.
    const std::size_t lowerSize = k + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) { // upper chain
        while (k >= lowerSize && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1); // the last point repeats the first
    return hull;
}

void ConvexHull::weld(std::vector<Vec2>& hull, float weldDistance) {
    const float limit = weldDistance * weldDistance;
    bool changed = true;
    while (changed && hull.size() >= 2) {
        changed = false;
        // After an erase the index moves on without testing the shortened pair again, so the outer
        // loop repeats until a pass removes nothing.
        for (std::size_t i = 0; i < hull.size() && hull.size() >= 2; ++i) {
            if (distanceSquared(hull[i], hull[(i + 1) % hull.size()]) < limit) {
                hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((i + 1) % hull.size()));
                changed = true;
            }
        }
    }
}

void ConvexHull::trim(std::vector<Vec2>& hull, std::size_t maxVertices) {
    while (hull.size() > maxVertices) {
        const std::size_t n = hull.size();
        std::size_t cheapest = 0;
        float cheapestArea = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < n; ++i) {
            // Twice the area lost by cutting this corner. It is computed afresh after each
            // removal, which changes the triangles of both neighbours.
            const float lost = cross(hull[(i + n - 1) % n], hull[i], hull[(i + 1) % n]);
            if (lost < cheapestArea) {
                cheapestArea = lost;
                cheapest = i;
            }
        }
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(cheapest));
    }
}

} // namespace engine::physics
