// --quick-start on the real game scene: the run begins with a starter chunk, and a reload of
// the scene (a restart) starts the next run the same way.
#include "game/GameSetup.h"
#include "game/level/obstacleLoader.h"
#include "game/run/Game.h"
#include "game/support/GameSceneFixture.h"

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
};

TEST_F(QuickStartTest, PlacesOneStarterAndStartsAgainAfterAReload) {
    QuickStarter starter;
    starter.poll(*e);
    EXPECT_TRUE(Game::started);
    auto placed = chunks();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(isStarter(placed[0])) << placed[0];

    testsupport::runFrames(*e, 3);
    starter.poll(*e);
    EXPECT_EQ(chunks().size(), 1u) << "a second poll in the same scene placed another chunk";

    Game::started = false;
    e->scenes().loadScene(1);
    testsupport::runFrames(*e, 1); // the reload happens at the frame's end
    ASSERT_TRUE(chunks().empty());
    starter.poll(*e);
    EXPECT_TRUE(Game::started);
    placed = chunks();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(isStarter(placed[0])) << placed[0];
}

TEST_F(QuickStartTest, DevelopmentChunksGoOnTopOfTheStarter) {
    QuickStarter starter(true);
    starter.poll(*e);
    const auto placed = chunks();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(isStarter(placed[0]));
    EXPECT_EQ(placed[1], "DevCheat");
    const float starterTop = named("Level").transform().child(0)->position().y;
    EXPECT_GT(named("Level").transform().child(1)->position().y, starterTop);
}

} // namespace
} // namespace game
