// A trigger begins on real overlap of the sizes given, whatever the shapes: a hair apart is
// nothing, a hair inside is a begin. (Polygon corners are rounded by Box2D's 0.01 skin, so the
// shapes meet face on.)
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace engine::physics {
namespace {

using testing::countEvents;
using Kind = ContactEvent::Kind;

// Each shape reaches exactly 0.5 to the right (+x) and 0.5 to the left (-x) of its body.
struct ShapeMaker {
    std::string name;
    std::function<ColliderId(PhysicsWorld&, BodyId, const ColliderSettings&)> add;
};

const std::array<ShapeMaker, 3> shapes{{
    {"Box",
     [](PhysicsWorld& w, BodyId b, const ColliderSettings& s) {
         return w.addBox(b, {0.5f, 0.5f}, {}, s);
     }},
    {"Circle",
     [](PhysicsWorld& w, BodyId b, const ColliderSettings& s) { return w.addCircle(b, 0.5f, {}, s); }},
    {"Octagon",
     [](PhysicsWorld& w, BodyId b, const ColliderSettings& s) {
         const std::array<Vec2, 8> octagon{Vec2{0.5f, -0.2f},  Vec2{0.5f, 0.2f},  Vec2{0.2f, 0.5f},
                                           Vec2{-0.2f, 0.5f},  Vec2{-0.5f, 0.2f}, Vec2{-0.5f, -0.2f},
                                           Vec2{-0.2f, -0.5f}, Vec2{0.2f, -0.5f}};
         return w.addPolygon(b, octagon, s);
     }},
}};

using EdgeCase = std::tuple<std::size_t, std::size_t>;

class TriggerEdge : public ::testing::TestWithParam<EdgeCase> {
protected:
    std::size_t beginsWithGap(float gap) {
        PhysicsWorld world({0.0f, 0.0f});
        const BodyId zone = world.createBody(1, BodyType::Static, {0.0f, 0.0f});
        shapes[std::get<0>(GetParam())].add(world, zone, testing::trigger());
        const BodyId mover = world.createBody(2, BodyType::Kinematic, {1.0f + gap, 0.0f});
        shapes[std::get<1>(GetParam())].add(world, mover, {});
        world.step(testing::stepSeconds);
        return countEvents(world.events(), Kind::Begin, true);
    }
};

TEST_P(TriggerEdge, NothingJustApart) {
    EXPECT_EQ(beginsWithGap(0.004f), 0u);
}

TEST_P(TriggerEdge, BeginJustInside) {
    EXPECT_EQ(beginsWithGap(-0.004f), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerEdge,
                         ::testing::Combine(::testing::Range<std::size_t>(0, shapes.size()),
                                            ::testing::Range<std::size_t>(0, shapes.size())),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             return shapes[std::get<0>(info.param)].name + "Zone" +
                                    shapes[std::get<1>(info.param)].name + "Mover";
                         });

} // namespace
} // namespace engine::physics
