// The autoplay players on a fixture chunk laid over the game's assets: a saw sweeps the lanes a
// player who never steers climbs through, a ledge stands over the free one.
#include "game/autoplay/AutoPlayer.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/ui/KeyboardControls.h"
#include "engine/ui/UiComponents.h"
#include "game/GameSetup.h"
#include "game/autoplay/ChunkTrial.h"
#include "game/autoplay/HazardForecast.h"
#include "game/autoplay/SpawnRhythm.h"
#include "game/support/GameTestEngine.h"
#include "platform/headless/ScriptedInput.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game::autoplay {
namespace {

namespace fs = std::filesystem;

// The game's assets with the fixture chunks as templates/autoplay/...
void layAssets(const fs::path& root) {
    const fs::path real = EGGCLIMB_SOURCE_ASSETS;
    for (const fs::directory_entry& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "templates")
            fs::create_symlink(entry.path(), root / entry.path().filename());
    fs::create_directories(root / "templates");
    for (const fs::directory_entry& entry : fs::directory_iterator(real / "templates"))
        fs::create_symlink(entry.path(), root / "templates" / entry.path().filename());
    fs::create_directory_symlink(fs::path(EGGCLIMB_TEST_DATA) / ".." / "game" / "data" / "autoplay" /
                                     "chunks",
                                 root / "templates" / "autoplay");
}

platform::InputEvent toEvent(const ControlAction& a) {
    using K = ControlAction::Kind;
    using E = platform::InputEvent::Kind;
    platform::InputEvent e;
    e.key = a.key;
    e.position = a.at;
    e.kind = a.kind == K::KeyDown     ? E::KeyDown
             : a.kind == K::KeyUp     ? E::KeyUp
             : a.kind == K::TouchDown ? E::TouchDown
             : a.kind == K::TouchMove ? E::TouchMove
                                      : E::TouchUp;
    return e;
}

struct Try {
    ChunkTrial::State state;
    float lowestX; // how far left and right the chicken went
    float highestX;
};

// One try of the fixture chunk, the player's input delivered as the platform delivers a keyboard's.
Try play(Policy policy, std::uint32_t seed) {
    testsupport::resetRunState();
    engine::testsupport::ScratchDirectory assets, data;
    layAssets(assets.path());
    auto e = testsupport::makeGameEngine(data.path(), assets.path());
    e->random().seed(seed);
    engine::installUiServices(*e);
    auto keys =
        std::make_unique<engine::KeyboardControls>(engine::KeyboardControls::Settings{"EggButton", 0.6f});
    engine::KeyboardControls& keyboard = *keys;
    e->addSystem(std::move(keys));
    e->scenes().setBuildList({"scenes/Empty", "scenes/Game"});
    EXPECT_TRUE(e->scenes().loadNow(1));
    ChunkTrial trial;
    std::string error;
    EXPECT_TRUE(trial.begin(*e, "templates/autoplay/SawSweep", error)) << error;
    AutoPlayer player(policy);
    const platform::InputTarget target{e->input(), &keyboard, false, {}, {}, {}};
    Try result{ChunkTrial::State::Waiting, 0, 0};
    for (int f = 0; f < 120 * 120; ++f) {
        e->input().beginFrame();
        if (!Game::started) quickStart(*e);
        for (const ControlAction& a : player.step(*e))
            target.deliver(toEvent(a));
        e->frame(testsupport::kFrame);
        if (const engine::GameObject* chicken = e->world().findWithTag("Player")) {
            result.lowestX = std::min(result.lowestX, chicken->transform().position().x);
            result.highestX = std::max(result.highestX, chicken->transform().position().x);
        }
        result.state = trial.update(*e);
        if (result.state == ChunkTrial::State::Passed || result.state == ChunkTrial::State::Failed) break;
    }
    e->shutdown();
    testsupport::resetRunState();
    return result;
}

TEST(AutoPlayerTest, TheHonestPlayerStepsAroundTheSawThatTheNaiveOneClimbsInto) {
    for (std::uint32_t seed : {1u, 2u}) {
        const Try honest = play(Policy::Honest, seed);
        EXPECT_EQ(honest.state, ChunkTrial::State::Passed) << "seed " << seed;
        // Right of the saw's sweep below the ledge, back left of the ledge above it.
        EXPECT_GT(honest.highestX, 1.3f) << "seed " << seed;
        EXPECT_LT(honest.lowestX, 0.6f) << "seed " << seed;
        const Try naive = play(Policy::Naive, seed);
        EXPECT_EQ(naive.state, ChunkTrial::State::Failed) << "seed " << seed;
        EXPECT_LT(naive.highestX - naive.lowestX, 0.05f) << "the naive player steered";
    }
}

TEST(AutoPlayerTest, PolicyNames) {
    EXPECT_EQ(AutoPlayer::policyNamed(""), Policy::Honest);
    EXPECT_EQ(AutoPlayer::policyNamed("honest"), Policy::Honest);
    EXPECT_EQ(AutoPlayer::policyNamed("naive"), Policy::Naive);
    EXPECT_FALSE(AutoPlayer::policyNamed("cheater"));
}

// The forecast follows the mover's rule: it turns within its radius, so it sweeps short of each point.
TEST(HazardForecastTest, ShuttlesShortOfItsWaypoints) {
    HazardTrack saw;
    saw.hitbox = Box::around({0, 0}, 0.45f, 0.45f);
    saw.moverAt = {0, 0};
    saw.waypoints = {{-2, 0}, {2, 0}};
    saw.current = 1;
    saw.speed = 1.5f;
    HazardForecast forecast;
    forecast.forecast({saw});
    EXPECT_NEAR(HazardForecast::moverAfter(saw, 0.6f).x, 0.9f, 0.01f);
    // Heads right, turns about 0.5 short of 2 and comes back.
    EXPECT_NEAR(forecast.swept(0).maxX, 1.5f + 0.45f, 0.06f);
    EXPECT_NEAR(HazardForecast::moverAfter(saw, 2.0f).x, 0.1f, 0.1f);
    EXPECT_NEAR(forecast.at(0, HazardForecast::samples - 1).minX, 0.1f - 0.45f, 0.1f);
    // The whole route, both turns included, though the forecast never reaches the left one.
    EXPECT_NEAR(forecast.route(0).minX, -1.5f - 0.45f, 0.01f);
    EXPECT_NEAR(forecast.route(0).maxX, 1.5f + 0.45f, 0.06f);
}

} // namespace
} // namespace game::autoplay

// The spawn rhythm a player learns by watching: unknown points may release at any moment, a
// watched point releases one interval after the last, and one long overdue is pausing.
TEST(SpawnRhythmTest, LearnsTheIntervalOfAWatchedPoint) {
    using game::autoplay::Box;
    using game::autoplay::HazardTrack;
    using game::autoplay::SpawnRhythm;
    const engine::Vec2 point{0, 10};
    const Box view{-3.375f, 4, 3.375f, 16};
    const auto released = [&](std::uintptr_t id) {
        HazardTrack h;
        h.origin = point;
        h.moverAt = point;
        h.id = id;
        return std::vector<HazardTrack>{h};
    };
    SpawnRhythm rhythm;
    EXPECT_TRUE(rhythm.mayAppear(point, 0, 0.1f)) << "nothing seen yet";
    rhythm.observe(0.0, released(1), view);
    EXPECT_TRUE(rhythm.mayAppear(point, 0.5f, 0.6f)) << "one release gives no interval";
    rhythm.observe(0.5, {}, view);
    rhythm.observe(1.5, released(2), view);
    struct Case {
        float from, to;
        bool may;
    };
    for (const Case c :
         {Case{0.5f, 0.7f, false}, Case{1.4f, 1.6f, true}, Case{2.9f, 3.1f, true}, Case{0.0f, 3.0f, true}})
        EXPECT_EQ(rhythm.mayAppear(point, c.from, c.to), c.may) << c.from << ".." << c.to;
    // Watched and long overdue: the spawner pauses (acorns between bursts).
    rhythm.observe(6.2, {}, view);
    EXPECT_FALSE(rhythm.mayAppear(point, 0, 0.5f));
    // Looked away: it may have released unseen.
    rhythm.observe(6.5, {}, {-3.375f, 20, 3.375f, 32});
    EXPECT_TRUE(rhythm.mayAppear(point, 0, 0.5f));
}
