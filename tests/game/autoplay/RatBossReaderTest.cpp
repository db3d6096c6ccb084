// The player's reading of the rat's fight on the real arena: the places that carry a balloon into the
// spikes ahead, and the laser span to keep out of before climbing to it.
#include "game/autoplay/RatBossReader.h"
#include "engine/animation/Animator.h"
#include "game/bosses/RatManager.h"
#include "game/support/HazardSceneFixture.h"

#include <gtest/gtest.h>

namespace game::autoplay {
namespace {

class RatBossReaderTest : public testsupport::HazardSceneFixture {
protected:
    // The arena at the origin and the rat awake over the chicken standing at (x, y).
    void standAt(float x, float y) {
        engine::GameObject& arena = make("templates/chunks/boss/SemiBossCity");
        chicken().transform().setPosition({x, y, 0});
        arena.transform().find("Rat")->gameObject().getComponent<RatManager>()->CanStart = true;
        arena.transform().find("Laser1")->gameObject().getComponent<engine::Animator>()->setTrigger("Enter");
        play(1.5f);
        model.chicken.at = {x, y};
        model.viewBottom = y - 2;
        model.viewTop = y + 10;
        reader.read(*e, model);
    }
    ObstacleModel model;
    RatBossReader reader;
};

TEST_F(RatBossReaderTest, PullsTowardTheLeftSpikesAndAwayFromTheLaserAhead) {
    standAt(0, 2);
    ASSERT_TRUE(reader.present());
    struct Case {
        float x;
        bool pulled;
    };
    // The red balloon hangs 1.1 left of the rat; the left spikes span x -3.05 to -2.25.
    for (const Case c :
         {Case{-1.3f, true}, Case{-1.0f, true}, Case{-0.6f, false}, Case{0, false}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(reader.bonus(c.x) > 0, c.pulled);
    }
    model.chicken.at.y = 5.5; // laser 1 (y 7.5, from the right wall to x -0.78) is just overhead
    EXPECT_GT(reader.penalty(model, 1.0f), 0);
    EXPECT_EQ(reader.penalty(model, -1.6f), 0);
    model.chicken.at.y = 1; // still far below it
    EXPECT_EQ(reader.penalty(model, 1.0f), 0);
}

TEST_F(RatBossReaderTest, SeesNothingWithoutTheRat) {
    model.chicken.at = {0, 0};
    reader.read(*e, model);
    EXPECT_FALSE(reader.present());
    EXPECT_EQ(reader.bonus(-1.3f), 0);
    EXPECT_EQ(reader.penalty(model, 1.0f), 0);
}

} // namespace
} // namespace game::autoplay
