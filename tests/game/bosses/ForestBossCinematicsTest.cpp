// The forest boss's intro and the arena's camera cinematic: what the camera shows when, the run
// paused and released, the boss brought in, the zones gone afterwards.
#include "game/bosses/ForestBossFixture.h"
#include "game/bosses/cinematicTrigger.h"
#include "game/bosses/firstBoss.h"
#include "game/run/Game.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using ForestBossCinematicsTest = testsupport::ForestBossFixture;

// The trigger handlers are called directly, so entry times are exact and do not depend on the
// chicken moving into the zone.
TEST_F(ForestBossCinematicsTest, TheIntroFramesTheArenaForFiveSecondsThenTheBossShoots) {
    engine::GameObject& holder = make("templates/bosses/forest/ForestBoss", bossAt);
    engine::GameObject& hints = make("templates/bosses/forest/LeverHints");
    engine::GameObject& snake0 = make("templates/bosses/forest/Snake", {-2.9f, 2, 0});
    engine::GameObject& snake1 = make("templates/bosses/forest/Snake", {2.9f, 3, 0});
    engine::GameObject& zone = point("BossIntro", {0, 2, 0});
    auto& intro = zone.addComponent<firstBoss>();
    engine::GameObject& low = point("IntroLow", {0, 4, 0});
    engine::GameObject& high = point("IntroBoss", {0, 9, 0});
    engine::GameObject& arena = point("ArenaView", {0, 7, 0});
    // Two animators are involved: the holder's plays the entrance and is checked as "Entering" and
    // "Present", while the one on its child "Boss" is the one that ends in "Shooting".
    engine::GameObject& boss = holder.transform().find("Boss")->gameObject();
    intro.firstPos = &low;
    intro.secondPos = &high;
    intro.bossPos = &arena;
    // Order matters in both lists: the holder comes before the hints, and snake 0 comes out about
    // 2.5 s before snake 1.
    intro.anim = {holder.getComponent<engine::Animator>(), hints.getComponent<engine::Animator>()};
    intro.snake = {snake0.getComponent<engine::Animator>(), snake1.getComponent<engine::Animator>()};
    intro.boss = boss.getComponent<engine::Animator>();
    intro.st = boss.getComponent<shooting>();
    // One frame lets the new components start before the first trigger reaches them.
    testsupport::runFrames(*e, 1);
    intro.onTriggerEnter(thing("Hazard")); // only the chicken starts it
    // A full second is enough for a wrongly started intro to show, as a real one has paused the
    // run by 0.1 s.
    play(1);
    EXPECT_FALSE(Game::paused);
    intro.onTriggerEnter(chickenCollider());
    struct Step {
        float at; // seconds since the chicken entered
        const engine::GameObject* target;
        const char *boss, *hints, *snake0, *snake1;
        bool paused, cinematic, locked;
    };
    // The times sit on either side of the changes: the hints are still hidden at 2.6 and showing
    // at 2.85, and the run is still paused at 4.95 and released at 5.1.
    const Step steps[] = {
        {0.1f, &low, "Entering", "Hidden", "Hidden", "Hidden", true, true, false},
        {0.6f, &low, "Entering", "Hidden", "Entering", "Hidden", true, true, false},
        {2.6f, &high, "Present", "Hidden", "Hissing", "Hidden", true, true, false},
        {2.85f, &high, "Present", "Showing", "Hissing", "Hidden", true, true, false},
        {3.35f, &high, "Present", "Showing", "Hissing", "Entering", true, true, false},
        {4.95f, &high, "Present", "Showing", "Hissing", "Hissing", true, true, false},
        {5.1f, &arena, "Present", "Showing", "Hissing", "Hissing", false, false, true},
    };
    float now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.at << " s");
        // Only the difference is played, so each time counts from the entry: the step at 2.6 plays
        // 2.0 s after the one at 0.6. The intro must keep advancing here although Game::paused is
        // set.
        play(s.at - now);
        now = s.at;
        // The camera is steered by swapping the transform it follows, so this pointer tells which
        // point is being shown.
        EXPECT_EQ(follow().player.get(), &s.target->transform());
        EXPECT_EQ(stateOf(holder), s.boss);
        EXPECT_EQ(stateOf(hints), s.hints);
        EXPECT_EQ(stateOf(snake0), s.snake0);
        EXPECT_EQ(stateOf(snake1), s.snake1);
        EXPECT_EQ(Game::paused, s.paused);
        EXPECT_EQ(Game::onCinematic, s.cinematic);
        EXPECT_EQ(Game::isLocked, s.locked);
        // The smoothing changes together with the lock: the cinematic value holds until the
        // release, the fight value from then on.
        EXPECT_FLOAT_EQ(follow().smoothSpd, s.locked ? firstBoss::fightSmooth : firstBoss::cinematicSmooth);
    }
    // The zone removes itself at the end, so the intro cannot be entered again.
    EXPECT_EQ(e->world().find("BossIntro"), nullptr);
    EXPECT_TRUE(boss.getComponent<shooting>()->canShoot);
    EXPECT_EQ(stateOf(boss), "Shooting");
}

TEST_F(ForestBossCinematicsTest, TheCameraCinematicShowsOnePointThenLocksOnTheOther) {
    engine::GameObject& zone = point("GateView", {0, 12, 0});
    auto& cinematic = zone.addComponent<cinematicTrigger>();
    engine::GameObject& shown = point("GatePoint", {0, 15, 0});
    engine::GameObject& lock = point("GateLock", {0, 12, 0});
    cinematic.firstPos = &shown;
    cinematic.lockPos = &lock;
    testsupport::runFrames(*e, 1);
    cinematic.onTriggerEnter(chickenCollider());
    struct Step {
        float at;
        const engine::GameObject* target;
        bool paused, cinematic, locked, zoneLeft;
    };
    // The rows enclose two moments. Between 2.45 and 2.6 the camera moves to the lock point and
    // the run resumes; between 4.45 and 4.6 the zone goes, about two seconds later, with nothing
    // else changing.
    const Step steps[] = {
        {0.1f, &shown, true, true, false, true},  {2.45f, &shown, true, true, false, true},
        {2.6f, &lock, false, false, true, true},  {4.45f, &lock, false, false, true, true},
        {4.6f, &lock, false, false, true, false},
    };
    float now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.at << " s");
        play(s.at - now);
        now = s.at;
        // Had the entry at 2.45 restarted the timing, the lock expected at 2.6 would come far too
        // late. The time limit also keeps the handler from being called once the zone, and this
        // component with it, is destroyed.
        if (s.at < 2.5f) cinematic.onTriggerEnter(chickenCollider()); // a second entry starts nothing new
        EXPECT_EQ(follow().player.get(), &s.target->transform());
        EXPECT_EQ(Game::paused, s.paused);
        EXPECT_EQ(Game::onCinematic, s.cinematic);
        EXPECT_EQ(Game::isLocked, s.locked);
        EXPECT_EQ(e->world().find("GateView") != nullptr, s.zoneLeft);
    }
    // By now the zone has been gone for about a second, so the lock and the camera's target must
    // outlive the component that set them.
    play(1);
    EXPECT_TRUE(Game::isLocked); // until a finishChunk or a world gate
    EXPECT_EQ(follow().player.get(), &lock.transform());
}

} // namespace
} // namespace game
