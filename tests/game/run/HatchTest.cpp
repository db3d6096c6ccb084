// The hatch button: tap intervals, holding, auto-repeat and what blocks hatching. A probe
// controller counts the hatch states entered, one per trigger the button set.
#include "engine/animation/Animator.h"
#include "engine/files/ScratchDirectory.h"
#include "game/run/chickenHatch.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using testsupport::runFrames;

std::vector<std::string> entered;

class EntryCounter : public engine::StateBehaviour {
public:
    void onStateEnter(engine::Animator&, const engine::animation::AnimatorStateInfo& state) override {
        entered.emplace_back(state.name);
    }
};

// Idle runs past any auto-repeat point within 12 frames; the hatch states last one frame.
constexpr const char* kProbeController = R"({
  "parameters": [{"name": "Hatch", "type": "trigger"}, {"name": "HatchFaster", "type": "trigger"}],
  "layers": [{
    "name": "Base",
    "states": [
      {"name": "Idle", "clip": {"length": 0.1, "loop": true}, "transitions": [
        {"to": "Hatch", "conditions": [{"trigger": "Hatch"}]},
        {"to": "HatchFaster", "conditions": [{"trigger": "HatchFaster"}]}]},
      {"name": "Hatch", "behaviours": ["Counter"], "transitions": [{"to": "Idle", "exitTime": 1.0}]},
      {"name": "HatchFaster", "behaviours": ["Counter"], "transitions": [{"to": "Idle", "exitTime": 1.0}]}
    ]
  }]
})";

class HatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetRunState();
        entered.clear();
        std::filesystem::create_directories(assets / "animations");
        engine::testsupport::ScratchDirectory::write(assets / "animations/Probe.json", kProbeController);
        e = testsupport::makeGameEngine({}, assets.path());
        e->types().addStateBehaviour<EntryCounter>("Counter");
        makeChicken();
        button = &e->world().createObject("EggButton").addComponent<chickenHatch>();
        Game::started = true;
        runFrames(*e, 60); // the tap timer is well past any interval
        entered.clear();
    }
    void TearDown() override { testsupport::resetRunState(); }

    void makeChicken() {
        engine::GameObject& chicken = e->world().createObject("Chicken");
        chicken.setTag("Player");
        chicken.setActive(false);
        chicken.addComponent<engine::Animator>().controller.id = "animations/Probe";
        chicken.setActive(true);
    }
    // Taps (a press and a release) before the given frames, then runs `frames` frames.
    void tapAt(const std::set<int>& taps, int frames) {
        for (int f = 0; f < frames; ++f) {
            if (taps.count(f)) {
                button->onPointerDown({});
                button->onPointerUp({});
            }
            runFrames(*e, 1);
        }
    }
    long count(const char* state) const { return std::count(entered.begin(), entered.end(), state); }

    engine::testsupport::ScratchDirectory assets;
    std::unique_ptr<engine::Engine> e;
    chickenHatch* button = nullptr;
};

// The timer gains one fixed step (1/60 s) per frame: 0.825 needs 50 frames, 0.325 needs 20.
TEST_F(HatchTest, TapsCountTheIntervalInFramesTimesTheFixedStep) {
    const struct {
        const char* name;
        bool maximumSpeed;
        std::set<int> taps;
        long hatches;
        long fastHatches;
    } cases[] = {
        {"second tap too early", false, {0, 30}, 1, 0},
        {"an early tap leaves the timer running", false, {0, 30, 50}, 2, 0},
        {"one frame short", false, {0, 49}, 1, 0},
        {"just in time", false, {0, 50}, 2, 0},
        {"fast hatch ignores HatchTimer", true, {0, 19, 20}, 0, 2},
    };
    for (const auto& c : cases) {
        Game::MaximumSpeed = c.maximumSpeed;
        Game::HatchTimer = c.maximumSpeed ? 10.0f : 0.825f;
        runFrames(*e, 60);
        entered.clear();
        tapAt(c.taps, 80);
        EXPECT_EQ(count("Hatch"), c.hatches) << c.name;
        EXPECT_EQ(count("HatchFaster"), c.fastHatches) << c.name;
    }
}

TEST_F(HatchTest, TheTapIntervalDoesNotFollowTheTimeScale) {
    e->time().setTimeScale(0.5f);
    tapAt({0, 50}, 80);
    EXPECT_EQ(count("Hatch"), 2);
}

TEST_F(HatchTest, HoldingRepeatsOnlyAfterFourFifthsOfASecondOfFixedSteps) {
    button->onPointerDown({}); // this tap hatches at once
    runFrames(*e, 45);
    EXPECT_EQ(count("Hatch"), 1);
    runFrames(*e, 5);
    EXPECT_EQ(count("Hatch"), 2); // canAuto reached 0.8 after 48 frames
    runFrames(*e, 120);
    // From then on: a hatch every time Idle has run past 0.725 of its clip.
    EXPECT_GT(count("Hatch"), 10);
}

TEST_F(HatchTest, ReleasingStartsTheHoldOver) {
    button->onPointerDown({});
    runFrames(*e, 60);
    button->onPointerUp({});
    runFrames(*e, 1);
    const long before = count("Hatch");
    button->onPointerDown({}); // the tap itself hatches; the repeat waits for a new 0.8
    runFrames(*e, 45);
    EXPECT_EQ(count("Hatch"), before + 1);
    runFrames(*e, 5);
    EXPECT_EQ(count("Hatch"), before + 2);
}

TEST_F(HatchTest, AtTheSpeedCapTheHeldButtonDrivesTheFastHatch) {
    Game::MaximumSpeed = true;
    button->onPointerDown({});
    runFrames(*e, 120);
    EXPECT_EQ(count("Hatch"), 0);
    EXPECT_GT(count("HatchFaster"), 5);
}

TEST_F(HatchTest, NothingHatchesWhileTheRunIsBlocked) {
    const struct {
        const char* name;
        bool started, paused, cantHatch;
    } cases[] = {
        {"not started", false, false, false},
        {"paused", true, true, false},
        {"merchant zone", true, false, true},
    };
    for (const auto& c : cases) {
        Game::started = c.started;
        Game::paused = c.paused;
        Game::cantHatch = c.cantHatch;
        runFrames(*e, 60);
        entered.clear();
        button->onPointerDown({});
        runFrames(*e, 120);
        button->onPointerUp({});
        EXPECT_TRUE(entered.empty()) << c.name;
    }
}

} // namespace
} // namespace game
