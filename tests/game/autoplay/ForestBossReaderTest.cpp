// The autoplay player's reading of the forest boss's arena: when it holds back from climbing and
// where the next lever pulls it.
#include "game/autoplay/ForestBossReader.h"

#include <gtest/gtest.h>

namespace game::autoplay {
namespace {

// Only the position and the chicken flag are set, so the rest of the model keeps its defaults and
// a case differs from another by the view and by x and y.
ObstacleModel chickenAt(float x, float y) {
    ObstacleModel m;
    m.hasChicken = true;
    m.chicken.at = {x, y};
    return m;
}

TEST(ForestBossReaderTest, HoldsBackBesideALeverAndUnderTheMouthOnly) {
    const Box rightLever{1.6f, 5.5f, 3.6f, 6.5f}; // aimed at from x 2.0
    // The lever's underside is at 5.5: a chicken at y 2.0 is 3.5 below it and climbs on, one at
    // 4.5 is 1.0 below and holds, unless it already stands at the aim, x 2.0. With no lever left,
    // only the ceiling can hold it.
    struct Case {
        const char* name;
        bool lever, bossStands, patient;
        float x, y;
        bool holds;
    };
    const Case cases[] = {
        {"far below a lever, beside it", true, true, true, -2.0f, 2.0f, false},
        {"near its height, beside it", true, true, true, -2.0f, 4.5f, true},
        {"near its height, under it", true, true, true, 2.0f, 4.5f, false},
        {"every lever pulled, head well under the mouth", false, true, true, 0.0f, 4.0f, false},
        {"every lever pulled, at the ceiling", false, true, true, 0.0f, 5.7f, true},
        {"the boss gone", false, false, true, 0.0f, 8.0f, false},
        {"patience over beside a lever", true, true, false, -2.0f, 4.5f, false},
        {"patience over at the ceiling", false, true, false, 0.0f, 5.7f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForestBossView view;
        view.bossStands = c.bossStands;
        // The ceiling lies underMouth below a mouth at 9.6. Once the boss is gone it is infinite,
        // so even a chicken at y 8 never reaches it.
        view.ceiling = c.bossStands ? 9.6f - ForestBossReader::underMouth : INFINITY;
        view.patient = c.patient;
        if (c.lever) view.levers.push_back(rightLever);
        EXPECT_EQ(ForestBossReader::holdsClimb(view, chickenAt(c.x, c.y)), c.holds);
    }
}

TEST(ForestBossReaderTest, TheNextLeverPullsTowardItsWallUntilTheChickenIsAboveIt) {
    ForestBossView view;
    view.bossStands = true;
    view.levers.push_back({-3.4f, 3.9f, -1.4f, 4.9f});
    EXPECT_FLOAT_EQ(ForestBossReader::aimAt(view.levers.front()), -2.0f);
    // From below, the bonus must fall strictly with distance from the aim at -2.0: x 0 beats x 2,
    // though neither is under the lever.
    const ObstacleModel low = chickenAt(1.0f, 2.0f);
    EXPECT_GT(ForestBossReader::bonus(view, low, -2.0f), ForestBossReader::bonus(view, low, 0.0f));
    EXPECT_GT(ForestBossReader::bonus(view, low, 0.0f), ForestBossReader::bonus(view, low, 2.0f));
    // This chicken is exactly at the aim but 0.7 above the lever's top of 4.9, so height alone
    // ends the pull.
    EXPECT_EQ(ForestBossReader::bonus(view, chickenAt(-2.0f, 5.6f), -2.0f), 0.0f);
    // The same low chicken and place earned a pull above, so lost patience alone brings it to
    // zero.
    view.patient = false;
    EXPECT_EQ(ForestBossReader::bonus(view, low, -2.0f), 0.0f);
}

} // namespace
} // namespace game::autoplay
