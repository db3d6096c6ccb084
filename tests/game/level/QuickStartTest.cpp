// --quick-start on the real game scene: play is pressed through the menu (spending a unit of
// energy, confirming the first-run note), the run begins with a starter chunk, and a reload of the
// scene (a restart) starts the next run the same way. The direct start of tests and chunk trials
// places the chunk at once and sends the menu away.
#include "engine/animation/Animator.h"
#include "engine/prefs/Preferences.h"
#include "framework/energy/PlayerEnergyMgr.h"
#include "game/GameSetup.h"
#include "game/level/obstacleLoader.h"
#include "game/run/Game.h"
#include "game/support/GameSceneFixture.h"
#include "game/ui/PlayTally.h"

#include <string>
#include <vector>

namespace game {
namespace {

class QuickStartTest : public testsupport::GameSceneFixture {
protected:
    // Names of the chunks under the level holder.
    std::vector<std::string> chunks() const {
        std::vector<std::string> names;
        for (engine::Transform* child : named("Level").transform().children())
            if (child->gameObject().compareTag("Chunk") && !child->gameObject().isDestroyed())
                names.push_back(child->gameObject().name());
        return names;
    }
    static bool isStarter(const std::string& name) { return name.rfind("StartChunk", 0) == 0; }
    // Frames with the starter polled before each, as the quick-start system does.
    void run(QuickStarter& starter, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
            starter.poll(*e);
            testsupport::runFrames(*e, 1);
        }
    }
    int energy() { return PkTools::PlayerEnergyMgr::Instance()->GetEnergy(); }
    bool inRun() const {
        return named("Canvas").transform().find("SafeArea/onGame")->gameObject().activeSelf();
    }
};

TEST_F(QuickStartTest, PressesPlayThroughTheMenuAndAgainAfterAReload) {
    QuickStarter starter;
    const int before = energy();
    run(starter, 2);
    EXPECT_TRUE(Game::started);
    EXPECT_FALSE(Game::paused);
    EXPECT_TRUE(inRun());
    EXPECT_EQ(energy(), before - 1);
    EXPECT_EQ(e->prefs().getInt("tutorial"), 1) << "the first-run note was stepped through";
    auto placed = chunks();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(isStarter(placed[0])) << placed[0];

    run(starter, 1);
    EXPECT_EQ(chunks().size(), 1u) << "a second press in the same scene placed another chunk";

    Game::resetRunState();
    e->scenes().loadScene(1);
    testsupport::runFrames(*e, 1); // the reload happens at the frame's end
    ASSERT_TRUE(chunks().empty());
    run(starter, 2);
    EXPECT_TRUE(Game::started);
    EXPECT_EQ(chunks().size(), 1u);
    EXPECT_EQ(energy(), before - 2);
    EXPECT_EQ(PlayTally::of(*e)->plays, 2);
}

TEST_F(QuickStartTest, WithoutEnergyItWaitsUntilAUnitComesBack) {
    PkTools::PlayerEnergyMgr::Instance()->AddEnergy(-energy());
    QuickStarter starter;
    run(starter, 1);
    EXPECT_FALSE(Game::started);
    PkTools::PlayerEnergyMgr::Instance()->AddEnergy(1);
    run(starter, 2);
    EXPECT_TRUE(Game::started);
    EXPECT_EQ(energy(), 0);
}

TEST_F(QuickStartTest, DevelopmentChunksGoOnTopOfTheStarter) {
    QuickStarter starter(true);
    run(starter, 2);
    const auto placed = chunks();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(isStarter(placed[0]));
    EXPECT_EQ(placed[1], "DevCheat");
    const float starterTop = named("Level").transform().child(0)->position().y;
    EXPECT_GT(named("Level").transform().child(1)->position().y, starterTop);
}

TEST_F(QuickStartTest, TheDirectStartPlacesTheChunkAtOnceAndSendsTheMenuAway) {
    ASSERT_NE(quickStart(*e), nullptr);
    EXPECT_TRUE(Game::started);
    EXPECT_EQ(chunks().size(), 1u);
    EXPECT_TRUE(inRun());
    testsupport::runFrames(*e, 60);
    EXPECT_EQ(named("MenuCanvas")
                  .transform()
                  .find("MainMenu")
                  ->gameObject()
                  .getComponent<engine::Animator>()
                  ->currentState()
                  .name,
              "Gone");
}

} // namespace
} // namespace game
