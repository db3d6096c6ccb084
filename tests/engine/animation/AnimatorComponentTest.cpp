/*
 * Runs the Animator component inside a real Engine, from a JSON controller on disk to the log
 * lines written by a state behaviour and a component method. The fixture writes the controller,
 * registers the types under the names the JSON uses and wakes one object. The tests then set
 * triggers and step frames of 0.01 s.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Does not own the log: it points at the fixture's member from SetUp until TearDown, so the
// callbacks below may run only in that span.
std::vector<std::string>* gLog = nullptr;

class StepMarker : public StateBehaviour {
public:
    void onStateEnter(Animator&, const animation::AnimatorStateInfo& s) override {
        gLog->push_back("enter " + std::string(s.name));
    }
    void onStateExit(Animator&, const animation::AnimatorStateInfo& s) override {
        gLog->push_back("exit " + std::string(s.name));
    }
};

class Layer : public Component {
public:
    void lay() { gLog->push_back("lay"); }
    static void reflect(TypeBuilder<Layer>& t) { t.method("lay", &Layer::lay); }
};

// Hatch lasts 0.5 s, calls lay at 0.25 s and leaves at normalized time 1.0, so it plays for about
// 50 frames of 0.01 s.
constexpr const char* kController = R"({
  "name": "hatcher",
  "parameters": [{"name": "Hatch", "type": "trigger"}],
  "layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "clip": {"name": "idle", "length": 1, "loop": true},
     "transitions": [{"to": "Hatch", "conditions": [{"trigger": "Hatch"}]}]},
    {"name": "Hatch", "behaviours": ["StepMarker"],
     "clip": {"name": "hatch", "length": 0.5, "events": [{"time": 0.25, "method": "lay"}],
              "curves": [{"property": "localScale.y", "keys": [[0, 1.0], [0.5, 0.5]]}]},
     "transitions": [{"to": "Idle", "exitTime": 1.0}]}]}]})";

struct AnimatorFixture : ::testing::Test {
    std::vector<std::string> log;
    // The process id keeps test processes that run at the same time out of each other's directory,
    // which TearDown deletes.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("eggclimb-animator-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;
    Animator* animator = nullptr;

    void SetUp() override {
        gLog = &log;
        std::filesystem::create_directories(root / "animations");
        std::ofstream(root / "animations" / "Hatcher.json") << kController;
        EngineConfig c;
        c.assetsRoot = root;
        engine = std::make_unique<Engine>(c);
        registerEngineComponents(engine->types());
        engine->types().add<Layer>("Layer");
        engine->types().addStateBehaviour<StepMarker>("StepMarker");
        GameObject& chicken = engine->world().createObject("chicken");
        chicken.addComponent<Layer>();
        chicken.setActive(false); // fields first, then wake it as a template would
        animator = &chicken.addComponent<Animator>();
        animator->controller.id = "animations/Hatcher";
        chicken.setActive(true);
    }
    void TearDown() override {
        // The engine goes first, while gLog still points at a live log, in case a callback writes
        // during its destruction.
        engine.reset();
        std::filesystem::remove_all(root);
        gLog = nullptr;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->frame(0.01f);
    }
};

} // namespace

TEST_F(AnimatorFixture, TriggerPlaysTheStateItsEventsAndBehavioursOnce) {
    frames(5);
    EXPECT_EQ(animator->currentState().name, "Idle");
    animator->setTrigger("Hatch");
    frames(1);
    EXPECT_EQ(animator->currentState().name, "Hatch");
    frames(60); // the hatch clip ends, the exit-time transition returns to idle
    EXPECT_EQ(animator->currentState().name, "Idle");
    // Idle has no behaviours, so entering or leaving it adds no line.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Hatch", "lay", "exit Hatch"}));
    // Idle has no curve for the scale, so the last value from Hatch remains. At 0.49 s that is 1.0
    // - 0.5 * 0.98 = 0.51, within the tolerance.
    EXPECT_NEAR(animator->gameObject().transform().localScale().y, 0.5f, 0.05f);
}

TEST_F(AnimatorFixture, NothingAdvancesAtTimeScaleZeroAndLoopingTimeGrowsPastOne) {
    frames(150);
    EXPECT_GT(animator->currentState().normalizedTime, 1.0f);
    animator->setTrigger("Hatch");
    engine->time().setTimeScale(0);
    frames(100);
    EXPECT_EQ(animator->currentState().name, "Idle"); // the trigger waits
    engine->time().setTimeScale(1);
    frames(1);
    EXPECT_EQ(animator->currentState().name, "Hatch");
}
