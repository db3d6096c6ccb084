/*
 * Builds collider geometry and replaces unusable input instead of failing. Boxes and polygons both
 * end in fromHull(), which fills the fixed vertex array, while a circle keeps just a centre and
 * radius. A polygon without enough area falls back to its bounding box, which goes through box()
 * and so gets the same size limits.
 */
#include "engine/physics/ColliderShape.h"

#include "engine/log/Log.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/Finite.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine::physics {

namespace {
// Points closer than this are one point (a little above Box2D's own weld distance).
constexpr float weldDistance = 0.005f;
// Below this area Box2D cannot compute a centroid.
constexpr float minArea = 4.0f * ColliderShape::minExtent * ColliderShape::minExtent;
} // namespace

ColliderShape ColliderShape::box(Vec2 halfSize, Vec2 offset) {
    const float hx = clampExtent(halfSize.x, "box half width");
    const float hy = clampExtent(halfSize.y, "box half height");
    const Vec2 c = finiteOffset(offset);
    // Corners run counter-clockwise from the lower left, so no hull pass is needed.
    const std::array<Vec2, 4> corners{Vec2{c.x - hx, c.y - hy}, Vec2{c.x + hx, c.y - hy},
                                      Vec2{c.x + hx, c.y + hy}, Vec2{c.x - hx, c.y + hy}};
    return fromHull(corners);
}

ColliderShape ColliderShape::circle(float radius, Vec2 offset) {
    ColliderShape shape;
    shape.kind_ = Kind::Circle;
    shape.radius_ = clampExtent(radius, "circle radius");
    shape.center_ = finiteOffset(offset);
    return shape;
}

ColliderShape ColliderShape::polygon(std::span<const Vec2> vertices) {
    const std::vector<Vec2> hull = ConvexHull::of(vertices, maxVertices, weldDistance);
    // The limit equals the area of the smallest box: 0.01 by 0.01, or 0.0001.
    if (hull.size() < 3 || ConvexHull::area(hull) < minArea) {
        log::error("physics: polygon of {} vertices has no area, using its bounding box", vertices.size());
        return boundingBoxOf(vertices);
    }
    // Equal counts alone prove little, as a clockwise outline can keep all its points, so the
    // input's own order is tested too.
    const bool unchanged = hull.size() == vertices.size() && ConvexHull::isConvex(vertices);
    if (!unchanged) {
        log::info(
            "physics: polygon of {} vertices is not a counter-clockwise convex outline, using its hull of {}",
            vertices.size(), hull.size());
    }
    return fromHull(hull);
}

ColliderShape ColliderShape::fromHull(std::span<const Vec2> hull) {
    ColliderShape shape;
    shape.kind_ = Kind::Polygon;
    shape.count_ = std::min(hull.size(), maxVertices);
    std::copy_n(hull.begin(), shape.count_, shape.vertices_.begin());
    Vec2 sum;
    for (std::size_t i = 0; i < shape.count_; ++i)
        sum = sum + shape.vertices_[i];
    // The plain average of the vertices, not the area centroid; for a box it is the offset.
    shape.center_ = sum * (1.0f / static_cast<float>(shape.count_));
    return shape;
}

ColliderShape ColliderShape::boundingBoxOf(std::span<const Vec2> points) {
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool any = false;
    for (const Vec2 p : points) {
        if (!isFinite(p)) continue;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        any = true;
    }
    // With no finite point, low and high still hold their starting extremes, so the smallest box
    // at the origin is used.
    if (!any) return box({minExtent, minExtent}, {});
    const Vec2 half = (high - low) * 0.5f;
    // Gives flat input some thickness: points (0, 0) and (4, 0) yield half size (2, 0.005) around
    // (2, 0).
    return box({std::max(half.x, minExtent), std::max(half.y, minExtent)}, low + half);
}

float ColliderShape::clampExtent(float value, const char* what) {
    // Negative values are replaced, not mirrored: -2 becomes 0.005.
    if (isFinite(value) && value >= minExtent) return value;
    log::error("physics: {} {} is unusable, using {}", what, value, minExtent);
    return minExtent;
}

Vec2 ColliderShape::finiteOffset(Vec2 offset) {
    // One bad component resets both.
    if (isFinite(offset)) return offset;
    log::error("physics: collider offset is not finite, using (0, 0)");
    return {};
}

} // namespace engine::physics
