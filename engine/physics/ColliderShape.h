#pragma once
// The validated geometry of one collider in its body's local space: a circle or a convex polygon.
// Bad geometry is repaired here (logged) so that Box2D only ever sees shapes it accepts.
#include "engine/core/Vec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine::physics {

class ColliderShape {
public:
    enum class Kind : std::uint8_t { Circle, Polygon };

    // Smallest half extent or radius; Box2D cannot give mass to anything thinner.
    static constexpr float minExtent = 0.005f;
    // Box2D's polygon vertex budget.
    static constexpr std::size_t maxVertices = 8;

    static ColliderShape box(Vec2 halfSize, Vec2 offset);
    static ColliderShape circle(float radius, Vec2 offset);
    // Concave or over-long outlines are replaced by their convex hull (trimmed to maxVertices).
    static ColliderShape polygon(std::span<const Vec2> vertices);

    Kind kind() const { return kind_; }
    float radius() const { return radius_; }
    Vec2 center() const { return center_; }
    std::span<const Vec2> vertices() const { return {vertices_.data(), count_}; }

private:
    ColliderShape() = default;
    static ColliderShape fromHull(std::span<const Vec2> hull);
    static ColliderShape boundingBoxOf(std::span<const Vec2> points);
    static float clampExtent(float value, const char* what);
    static Vec2 finiteOffset(Vec2 offset);

    Kind kind_ = Kind::Polygon;
    float radius_ = 0.0f;
    Vec2 center_;
    std::array<Vec2, maxVertices> vertices_{};
    std::size_t count_ = 0;
};

} // namespace engine::physics
