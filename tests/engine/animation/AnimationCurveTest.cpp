/*
 * Checks how AnimationCurve::sample turns a time into a value. Numbers blend linearly or step and
 * hold the end values outside the keys, while strings and bools step from key to key. Each test
 * builds its curve in memory and reads the result back as the matching alternative of
 * PropertyValue.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine::animation {
namespace {

AnimationCurve numberCurve(Interpolation interpolation) {
    AnimationCurve curve;
    curve.binding = {"", AnimatedProperty::ColorA};
    curve.interpolation = interpolation;
    // The two keys at 1.0 form a jump. Linear sampling at 0.75 is halfway from 0.0 to 1.0 and
    // gives 0.5, while 1.5 is halfway from 3.0 to 5.0 and gives 4.0.
    curve.keys = {{0.5F, 0.0F}, {1.0F, 1.0F}, {1.0F, 3.0F}, {2.0F, 5.0F}};
    return curve;
}

TEST(AnimationCurveTest, NumbersInterpolateOrStepAndHoldTheEnds) {
    struct Case {
        Interpolation interpolation;
        float time;
        float expected;
    };
    const Case cases[] = {
        {Interpolation::Linear, 0.0F, 0.0F},  // before the first key
        {Interpolation::Linear, 0.75F, 0.5F}, // between keys
        {Interpolation::Linear, 1.0F, 3.0F},  // two keys at one time: the later one wins
        {Interpolation::Linear, 1.5F, 4.0F},  // after the jump
        {Interpolation::Linear, 9.0F, 5.0F},  // after the last key
        {Interpolation::Step, 0.75F, 0.0F},   {Interpolation::Step, 1.99F, 3.0F},
        {Interpolation::Step, 2.0F, 5.0F},
    };
    for (const Case& c : cases) {
        const PropertyValue value = numberCurve(c.interpolation).sample(c.time);
        ASSERT_TRUE(std::holds_alternative<float>(value));
        EXPECT_FLOAT_EQ(std::get<float>(value), c.expected) << "time " << c.time;
    }
}

TEST(AnimationCurveTest, SpritesAndFlagsAlwaysStep) {
    // Interpolation keeps its default here, yet 0.99 must still give the value of the key at 0.0.
    AnimationCurve sprite;
    sprite.binding = {"Body", AnimatedProperty::Sprite};
    sprite.keys = {{0.0F, std::string("a")}, {1.0F, std::string("b")}};
    EXPECT_EQ(std::get<std::string>(sprite.sample(0.99F)), "a");
    EXPECT_EQ(std::get<std::string>(sprite.sample(1.0F)), "b");

    AnimationCurve active;
    active.binding = {"", AnimatedProperty::Active};
    active.keys = {{0.0F, true}, {0.5F, false}};
    EXPECT_TRUE(std::get<bool>(active.sample(0.25F)));
    EXPECT_FALSE(std::get<bool>(active.sample(0.5F)));
}

TEST(AnimationCurveTest, CurveWithoutKeysGivesZero) {
    EXPECT_EQ(std::get<float>(AnimationCurve{}.sample(1.0F)), 0.0F);
}

} // namespace
} // namespace engine::animation
