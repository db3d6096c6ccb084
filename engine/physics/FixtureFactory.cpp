#include "engine/physics/FixtureFactory.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/ConvexHull.h"

#include <array>
#include <span>
#include <vector>

namespace engine::physics {

namespace {

// `densityScale` makes up for mass that Box2D would not count in a polygon's skin.
b2Fixture* attach(b2Body& body, const b2Shape& b2shape, const ColliderSettings& settings, std::uint32_t index,
                  float densityScale) {
    b2FixtureDef def;
    def.shape = &b2shape;
    def.isSensor = settings.isTrigger;
    def.density = settings.isTrigger ? 0.0f : settings.density * densityScale;
    def.friction = settings.friction;
    def.restitution = settings.restitution;
    def.filter.categoryBits = settings.filter.category;
    def.filter.maskBits = settings.filter.mask;
    def.userData.pointer = index;
    return body.CreateFixture(&def);
}

} // namespace

b2Fixture* FixtureFactory::create(b2Body& body, const ColliderShape& shape, const ColliderSettings& settings,
                                  std::uint32_t colliderIndex) {
    if (shape.kind() == ColliderShape::Kind::Circle) {
        b2CircleShape circle;
        circle.m_radius = shape.radius();
        circle.m_p.Set(shape.center().x, shape.center().y);
        return attach(body, circle, settings, colliderIndex, 1.0f);
    }
    // Box2D rounds polygons by a skin; shrinking the core by it keeps the outer size as given,
    // so stacks rest at their nominal heights and triggers begin on real overlap.
    const std::vector<Vec2> core = ConvexHull::inset(shape.vertices(), b2_polygonRadius);
    const std::span<const Vec2> vertices = core.empty() ? shape.vertices() : std::span<const Vec2>(core);
    const float densityScale = ConvexHull::area(shape.vertices()) / ConvexHull::area(vertices);
    std::array<b2Vec2, ColliderShape::maxVertices> points;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        points[i].Set(vertices[i].x, vertices[i].y);
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int32>(vertices.size()));
    return attach(body, polygon, settings, colliderIndex, densityScale);
}

} // namespace engine::physics
