// The honest player's choice on hand-made views of the scene.
#include "game/autoplay/Planner.h"

#include <gtest/gtest.h>

namespace game::autoplay {
namespace {

// A chicken on its column with nothing dangerous in sight; x off the grid of places it tries.
ObstacleModel calmView(float x) {
    ObstacleModel m;
    m.hasChicken = true;
    m.runActive = true;
    m.chicken.at = {x, 0};
    m.supports.push_back({x - 0.2f, -1.0f, x + 0.2f, -Chicken::below});
    return m;
}

// Eggs pressed against both sides stop every step aside, but standing and hatching stays open.
TEST(PlannerTest, WedgedBetweenEggsItHatchesWhereItStands) {
    const float x = 0.6757f;
    ObstacleModel m = calmView(x);
    const float touch = Chicken::halfWidth - 0.01f;
    m.eggsBeside.push_back({x + touch, -0.3f, x + touch + 0.4f, 0.2f});
    m.eggsBeside.push_back({x - touch - 0.4f, -0.3f, x - touch, 0.2f});
    Planner planner(Policy::Honest);
    const Decision d = planner.decide(m);
    EXPECT_TRUE(d.hatch);
    ASSERT_TRUE(d.targetX.has_value());
    EXPECT_FLOAT_EQ(*d.targetX, x);
}

} // namespace
} // namespace game::autoplay
