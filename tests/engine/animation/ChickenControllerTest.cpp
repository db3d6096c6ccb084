/*
 * Plays the chicken controller from the test data in frames of 1/120 s and checks frame counts,
 * eggs, sprites and interruptions over whole hatches. SetUp spends one frame in Idle, and each
 * test then sets a trigger and updates once to enter a state before it measures. The listener
 * counts eggs when a hatch state is left, so an egg depends on the exit and not on the clip
 * reaching its end.
 */
#include "engine/animation/AnimatorRuntime.h"
#include "engine/animation/ControllerLoader.h"

#include "engine/animation/RecordingListener.h"
#include "engine/animation/TestControllers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine::animation {
namespace {

// The sample chicken asset driven the way the hatch button drives it, one 120 Hz frame at a time.
class ChickenControllerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 120.0F;

    // Goes by the behaviour name and not the state name, so Hatch and HatchFaster both count.
    class EggCounter : public testing::RecordingListener {
    public:
        void onStateExit(const AnimatorStateInfo& state) override {
            RecordingListener::onStateExit(state);
            if (std::find(state.behaviours.begin(), state.behaviours.end(), "Hatch_Behaviour") !=
                state.behaviours.end()) {
                ++eggs;
            }
        }
        int eggs = 0;
    };

    void SetUp() override {
        const auto loaded = ControllerLoader::loadFile(testing::dataDirectory() / "chicken.controller.json");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test uses
        // the null runtime.
        ASSERT_TRUE(loaded.ok());
        runtime = std::make_unique<AnimatorRuntime>(testing::share(loaded.value));
        runtime->update(kFrame, listener);
    }

    // Counts the update that enters Idle too. The limit of 1000 turns a hatch that never ends into
    // a wrong count instead of an endless loop.
    int framesUntilIdle() {
        int frames = 0;
        do {
            runtime->update(kFrame, listener);
            ++frames;
        } while (runtime->currentState().name != "Idle" && frames < 1000);
        return frames;
    }

    std::unique_ptr<AnimatorRuntime> runtime;
    EggCounter listener;
};

TEST_F(ChickenControllerTest, TapPlaysTheHatchAndLeavingItLaysOneEgg) {
    runtime->setTrigger("Hatch");
    runtime->update(kFrame, listener);
    EXPECT_EQ(runtime->currentState().name, "Hatch");
    EXPECT_EQ(framesUntilIdle(), 60); // 0.5 s
    EXPECT_EQ(listener.eggs, 1);
    EXPECT_EQ(std::count(listener.lines.begin(), listener.lines.end(), "event Sound"), 1);
}

TEST_F(ChickenControllerTest, FastHatchTakesHalfTheTime) {
    runtime->setTrigger("HatchFaster");
    runtime->update(kFrame, listener);
    EXPECT_EQ(runtime->currentState().name, "HatchFaster");
    // 30 frames are 0.25 s, which at speed 2 play the full 0.5 s clip.
    EXPECT_EQ(framesUntilIdle(), 30);
    EXPECT_EQ(listener.eggs, 1);
}

TEST_F(ChickenControllerTest, HeldButtonChainsHatchesWithOneIdleFrameBetween) {
    std::vector<int> hatchStarts;
    for (int frame = 0; frame < 600; ++frame) {
        // What the held button does each frame: re-trigger once the current state has run far enough.
        if (runtime->currentState().normalizedTime > 0.725F) runtime->setTrigger("Hatch");
        runtime->update(kFrame, listener);
        // The time is exactly 0 only in the update that entered the state, as the next frame adds
        // to it. Each hatch is therefore recorded once.
        if (listener.lastEntered.name == "Hatch" && runtime->currentState().normalizedTime == 0.0F) {
            hatchStarts.push_back(frame);
        }
    }
    ASSERT_GE(hatchStarts.size(), 3U);
    // The hatch plays for 60 frames, the last of which enters Idle. The trigger set meanwhile is
    // consumed one update later: 60 + 1 = 61.
    for (std::size_t i = 1; i < hatchStarts.size(); ++i)
        EXPECT_EQ(hatchStarts[i] - hatchStarts[i - 1], 61);
    // The last hatch is still playing when the 600 frames end, so it has laid no egg yet.
    EXPECT_EQ(listener.eggs, static_cast<int>(hatchStarts.size()) - 1);
}

TEST_F(ChickenControllerTest, HatchSwapsTheSpriteAtItsKey) {
    runtime->setTrigger("Hatch");
    runtime->update(kFrame, listener);
    // Entering Hatch samples it at time zero in the same update, so the first sprite shows without
    // a further frame.
    EXPECT_EQ(std::get<std::string>(listener.property("Body", "sprite")), "chicken_push");
    for (int frame = 0; frame < 48; ++frame)
        runtime->update(kFrame, listener); // 0.4 s
    EXPECT_EQ(std::get<std::string>(listener.property("Body", "sprite")), "chicken_idle");
}

TEST_F(ChickenControllerTest, DeathInterruptsTheHatchAndRevivePlaysIdleAgain) {
    runtime->setTrigger("Hatch");
    runtime->update(kFrame, listener);
    runtime->setTrigger("Death");
    runtime->update(kFrame, listener);
    EXPECT_EQ(runtime->currentState().name, "Dead");
    EXPECT_EQ(listener.eggs, 1); // leaving the hatch state, however it happens, calls its behaviour
    runtime->setTrigger("Revive");
    runtime->update(kFrame, listener);
    EXPECT_EQ(runtime->currentState().name, "Idle");
}

} // namespace
} // namespace engine::animation
