// Laying an egg: where it goes, where the chicken goes, what it counts, and the column collapse.
#include "engine/log/LogCapture.h"
#include "game/run/Jump.h"
#include "game/run/backgroundScroller.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using testsupport::runFrames;

// Covers an egg from the hatch to the collapse of the stack, in the loaded game scene. Hatching is
// driven by direct calls or through the animator, while the collapse tests stack eggs themselves
// and set the global counters, then let a frame or two react. Eggs are found by tag, and the
// column that replaces collapsed ones carries the same tag, so it is included in the counts.
class EggLayingTest : public testsupport::GameSceneFixture {
protected:
    Jump& jump() const { return *chicken->getComponent<Jump>(); }
    std::vector<engine::GameObject*> eggs() const { return e->world().findAllWithTag("Egg"); }
    engine::Transform& container() const { return named("EggContainer").transform(); }
    // Eggs stacked in the container, oldest lowest, as a climb leaves them.
    void stackEggs(int count) {
        // The eggs are instantiated directly and not hatched, so the tests set the collapse
        // counter themselves afterwards.
        const engine::TemplateRef egg("templates/Egg", e->assets().findTemplate("templates/Egg"));
        for (int i = 0; i < count; ++i)
            e->instantiate(egg, {0, -2.25f + 0.5f * i, 0}, {}, &container());
    }
};

TEST_F(EggLayingTest, AnEggGoesUnderTheChickenWhichStepsUpOntoIt) {
    runFrames(*e, 2);
    const engine::Vec3 before = chicken->transform().position();
    // Both markers are children of the chicken and move with it, so their positions have to be
    // read before the hatch.
    const engine::Vec3 where = chicken->transform().find("where")->position();
    const engine::Vec3 place = chicken->transform().find("place")->position();
    jump().Hatch();
    const auto laid = eggs();
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0]->transform().position(), where);
    EXPECT_EQ(laid[0]->transform().parent(), &container());
    EXPECT_EQ(container().child(container().childCount() - 1), &laid[0]->transform());
    EXPECT_EQ(chicken->transform().position(), place);
    EXPECT_GT(place.y, before.y);
}

TEST_F(EggLayingTest, AnEggCountsOnceAndScoresFive) {
    Game::allEggs = 40;
    jump().eggGains();
    EXPECT_EQ(Game::eggs, 1);
    EXPECT_EQ(Game::newEggs, 1);
    EXPECT_EQ(Game::allEggs, 41);
    EXPECT_EQ(Game::score, 5);
}

TEST_F(EggLayingTest, TheDropPointSinksOnlyWhileTheCameraFollows) {
    engine::Transform& point = named("BgPoint").transform();
    runFrames(*e, 1);
    jump().Hatch();
    EXPECT_EQ(point.position().y, 0.0f);
    Game::canFollow = true;
    jump().Hatch();
    jump().Hatch();
    // The first hatch left the point at 0; the two made while following lower it by 0.25 each.
    EXPECT_EQ(point.position().y, -0.5f);
    runFrames(*e, 1);
    // The background eases toward the drop point: -0.5 / 8 = -0.0625 after one frame.
    EXPECT_EQ(named("BackGround").transform().position().y, -0.0625f); // an eighth of the way
    Game::canFollow = false;
}

TEST_F(EggLayingTest, LeavingTheHatchStateLaysOneEggAndLogsIt) {
    Game::started = true;
    runFrames(*e, 120);
    // The capture is opened just before the trigger, so the count covers this hatch and not the
    // start of the run.
    engine::log::LogCapture log;
    chicken->getComponent<engine::Animator>()->setTrigger("Hatch");
    runFrames(*e, 80); // the hatch clip lasts half a second
    EXPECT_EQ(Game::eggs, 1);
    EXPECT_EQ(eggs().size(), 1u);
    EXPECT_EQ(log.count(engine::log::Level::Info, "下蛋"), 1u);
}

TEST_F(EggLayingTest, SixteenNewEggsCollapseTheOldestSeventeen) {
    stackEggs(31);
    const auto before = eggs();
    // Index 16 is the seventeenth egg, the topmost of those that collapse, and the column takes
    // its place. This relies on the lookup returning the oldest eggs first.
    const engine::Vec3 seventeenth = before[16]->transform().position();
    const engine::GameObject* eighteenth = before[17];
    Game::newEggs = 16;
    runFrames(*e, 2);
    const auto after = eggs();
    // 31 - 17 = 14 eggs stay, and the column makes 15.
    ASSERT_EQ(after.size(), 15u); // 14 eggs and the column
    EXPECT_EQ(after.front(), eighteenth);
    const engine::GameObject* column = after.back();
    EXPECT_EQ(column->name(), "EggColumn");
    EXPECT_EQ(column->transform().position(), seventeenth);
    EXPECT_EQ(column->transform().parent(), &container());
    EXPECT_EQ(Game::newEggs, 0);
}

TEST_F(EggLayingTest, TheColumnStaysBoundedOverManyCollapses) {
    stackEggs(31);
    Game::newEggs = 16;
    runFrames(*e, 2);
    for (int round = 0; round < 20; ++round) {
        // The 15 left over and 16 new ones make 31 again, so another collapse ends at 31 - 17 + 1
        // = 15. A column that was never absorbed would make the number grow with the rounds.
        stackEggs(16);
        Game::newEggs = 16;
        runFrames(*e, 2);
        EXPECT_EQ(eggs().size(), 15u) << "round " << round;
    }
}

TEST_F(EggLayingTest, TooFewEggsToCollapseLeaveTheColumnAndStartTheCountOver) {
    // 16 is the edge case, one egg short of the seventeen a collapse takes.
    for (int present : {0, 1, 16}) {
        for (engine::GameObject* egg : eggs())
            e->world().destroy(*egg);
        // The frame lets the destroyed eggs go before the next case stacks its own.
        runFrames(*e, 1);
        stackEggs(present);
        engine::log::LogCapture log;
        Game::newEggs = 16;
        runFrames(*e, 2);
        EXPECT_EQ(eggs().size(), static_cast<std::size_t>(present));
        // The counter is cleared even though nothing collapsed, so the next attempt comes after
        // sixteen more eggs and not in the next frame.
        EXPECT_EQ(Game::newEggs, 0);
        const auto lines = log.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const auto& line) { return line.text.rfind("eggsDestroy:", 0) == 0; }))
            << present << " eggs";
    }
}

TEST_F(EggLayingTest, TheFifteenthEggHoldsTheCollapseCountAtZero) {
    // At fifteen eggs even a count of 9 is put back to zero. Counting thus begins after the
    // fifteenth egg, and the sixteen needed bring the total to 31, the stack used in the collapse
    // tests.
    Game::eggs = 15;
    Game::newEggs = 9;
    runFrames(*e, 1);
    EXPECT_EQ(Game::newEggs, 0);
}

} // namespace
} // namespace game
