// The game scene run headless as the application runs it, with the sample input script:
// taps and a hold on the egg button and a drag, from the quick start on.
#include "engine/files/ScratchDirectory.h"
#include "game/GameSetup.h"
#include "game/Names.h"
#include "game/save/Savesystem.h"
#include "game/support/GameTestEngine.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

class ClimbSceneTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetRunState(); }
    void TearDown() override { testsupport::resetRunState(); }

    nlohmann::ordered_json climb(long frames) {
        auto e = testsupport::makeGameEngine(data.path());
        e->scenes().setBuildList({"scenes/Empty", "scenes/Game"});
        EXPECT_TRUE(e->scenes().loadNow(1));
        platform::HeadlessOptions options;
        options.frames = frames;
        std::ifstream script(std::string(EGGCLIMB_TEST_DATA) + "/../game/data/climb.jsonl");
        options.input = platform::ScriptedInput::parse(script, "climb.jsonl");
        EXPECT_FALSE(options.input.empty());
        bool started = false;
        // The level's first chunk goes: its ledges would stop a climb that never steers.
        options.beforeFrame = [&started](engine::Engine& engine, long) {
            if (!started) started = quickStart(engine);
            for (engine::GameObject* chunk : engine.world().findAllWithTag(game::tags::Chunk))
                engine.world().destroy(*chunk);
        };
        return platform::HeadlessRunner::run(*e, options, fillRunFigures);
    }

    engine::testsupport::ScratchDirectory data;
};

TEST_F(ClimbSceneTest, TappingTheEggButtonClimbs) {
    const auto figures = climb(600); // five seconds: the first ten taps
    const int eggs = figures["eggs"].get<int>();
    EXPECT_GE(eggs, 5);
    EXPECT_EQ(figures["score"].get<int>(), 5 * eggs);
    EXPECT_EQ(figures["bestScore"].get<int>(), 5 * eggs);
    EXPECT_GT(figures["height"].get<float>(), -2.0f + 0.45f * static_cast<float>(eggs));
}

TEST_F(ClimbSceneTest, AWholeScriptedRunCollapsesTheColumnAndIsSaved) {
    const auto figures = climb(2400);
    EXPECT_GT(figures["eggs"].get<int>(), 31); // past the first collapse
    EXPECT_GT(figures["height"].get<float>(), 12.0f);
    const std::string saved = (data / "Game.save").string();
    ASSERT_TRUE(std::filesystem::exists(saved));
    auto e = testsupport::makeGameEngine(data.path());
    const auto record = Savesystem::LoadPlayer(*e);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->highscore, figures["bestScore"].get<int>());
    EXPECT_EQ(record->mostEggs, figures["eggs"].get<int>());
}

} // namespace
} // namespace game
