/*
 * Checks the level against worked points on the curve, for a long note and for one released early.
 */
#include "Envelope.h"

#include <gtest/gtest.h>

namespace sfxgen {
namespace {

TEST(Envelope, FollowsAttackDecaySustainRelease) {
    const Envelope env(0.1f, 0.1f, 0.5f, 0.2f);
    struct Case {
        float t;
        float held;
        float level;
    };
    // Fades start from the level at release: 0.1 s into the 0.2 s release, the sustain of 0.5 has
    // halved to 0.25.
    const Case cases[] = {
        {-0.1f, 1.0f, 0.0f},  {0.0f, 1.0f, 0.0f},    {0.05f, 1.0f, 0.5f}, {0.1f, 1.0f, 1.0f},
        {0.15f, 1.0f, 0.75f}, {0.5f, 1.0f, 0.5f},    {1.1f, 1.0f, 0.25f}, {1.3f, 1.0f, 0.0f},
        {0.05f, 0.05f, 0.5f}, {0.15f, 0.05f, 0.25f}, // released during the attack, from its level
    };
    for (const auto& c : cases)
        EXPECT_NEAR(env.level(c.t, c.held), c.level, 1e-4f) << c.t << " " << c.held;
    EXPECT_FLOAT_EQ(env.length(1.0f), 1.2f);
}

} // namespace
} // namespace sfxgen
