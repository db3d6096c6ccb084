/*
 * Pins down the number generator: a seed fixes the sequence, integer ranges leave out their upper
 * bound, float ranges may reach both ends, and unusable bounds give back the first argument. Each
 * test seeds its own generator with a constant, so even the statistical checks give the same
 * outcome on each run.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedReplaysTheSameNumbers) {
    Random a(42), b(7);
    // Reseeding must wipe out all effect of the first seed, 7.
    b.seed(42);
    // Integer and float draws alternate, so both kinds must advance the two generators in step.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
        ASSERT_EQ(a.range(-1.0f, 1.0f), b.range(-1.0f, 1.0f));
    }
}

// Fixed values: a change of mapping would break replays recorded on another build.
TEST(Random, SeedGivesTheSameNumbersOnEveryPlatform) {
    Random random(42);
    std::vector<int> ints;
    ints.reserve(5);
    for (int i = 0; i < 5; ++i)
        ints.push_back(random.range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{42, 67, 76, 14, 26}));
    // Drawn after the five integers, so this value also fixes the state they leave behind.
    EXPECT_FLOAT_EQ(random.range(0.0f, 1.0f), 0.77969103f);
}

TEST(Random, IntegersStayInTheHalfOpenRangeAndCoverIt) {
    struct Case {
        int min, max;
    };
    // The last case starts at the lowest int, written as a subtraction because 2147483648 itself
    // does not fit an int. The widest case has 6 values, so 2000 draws practically cannot miss
    // one.
    for (const Case c : {Case{-3, 3}, Case{0, 1}, Case{10, 12}, Case{-2147483647 - 1, -2147483647 + 2}}) {
        Random random(1);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
}

TEST(Random, EmptyOrReversedIntegerRangeGivesMin) {
    Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 3), 5);
    // The width of this range, 4294967295, does not fit an int, so a plain hi - lo would overflow.
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    for (int i = 0; i < 1000; ++i)
        ASSERT_LT(random.range(lo, hi), hi);
}

TEST(Random, IntegersAreUniform) {
    Random random(3);
    std::array<int, 10> counts{};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<std::size_t>(random.range(0, 10))];
    // Each bucket expects 10000 with a tolerance of 1000, about ten times the standard deviation
    // of roughly 95.
    for (int count : counts)
        EXPECT_NEAR(count, draws / 10.0, draws / 100.0);
}

TEST(Random, FloatsStayInTheClosedRangeInEitherOrder) {
    Random random(5);
    for (int i = 0; i < 10000; ++i) {
        const float up = random.range(-2.5f, 4.0f);
        ASSERT_GE(up, -2.5f);
        ASSERT_LE(up, 4.0f);
        const float down = random.range(4.0f, -2.5f);
        ASSERT_GE(down, -2.5f);
        ASSERT_LE(down, 4.0f);
        // The distance between these bounds overflows to infinity in float, yet the result must be
        // finite.
        const float huge =
            random.range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        ASSERT_TRUE(std::isfinite(huge));
    }
    EXPECT_EQ(random.range(1.5f, 1.5f), 1.5f);
}

TEST(Random, FloatsAreUniform) {
    Random random(9);
    std::array<int, 10> counts{};
    const int draws = 100000;
    // The upper bound is included, so a draw of exactly 1.0 would give index 10; it is counted in
    // the last bucket.
    for (int i = 0; i < draws; ++i)
        ++counts[std::min<std::size_t>(9, static_cast<std::size_t>(random.range(0.0f, 1.0f) * 10))];
    for (int count : counts)
        EXPECT_NEAR(count, draws / 10.0, draws / 100.0);
}

TEST(Random, NonFiniteFloatBoundsGiveMin) {
    Random random(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(random.range(2.0f, inf), 2.0f);
    EXPECT_EQ(random.range(-inf, 2.0f), -inf);
    // NaN compares unequal even to itself, hence isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(random.range(nan, 1.0f)));
    EXPECT_EQ(random.range(1.0f, nan), 1.0f);
}

} // namespace
} // namespace engine
