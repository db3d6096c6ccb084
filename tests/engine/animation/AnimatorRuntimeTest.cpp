/*
 * Drives AnimatorRuntime directly, without engine or files, and compares its callbacks with the
 * lines a RecordingListener stores. The tests expect an update to start the runtime if needed,
 * advance time and fire events, then take at most one transition per layer and sample the
 * resulting state. A state entered during an update begins at time zero, which is why many tests
 * spend a first step of 0.01 s on entering a state and measure from there.
 */
#include "engine/animation/AnimatorRuntime.h"

#include "engine/animation/RecordingListener.h"
#include "engine/animation/TestControllers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::animation {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using testing::RecordingListener;

class AnimatorRuntimeTest : public ::testing::Test {
protected:
    void step(float seconds, int times = 1) {
        for (int i = 0; i < times; ++i)
            runtime.update(seconds, listener);
    }
    std::string_view state(std::size_t layer = 0) const { return runtime.currentState(layer).name; }

    // Nothing is entered on construction. The default state is entered by start or, without it, by
    // the first update.
    AnimatorRuntime runtime{testing::share(testing::chickenController())};
    RecordingListener listener;
};

TEST_F(AnimatorRuntimeTest, StartEntersTheDefaultStateOnce) {
    runtime.start(listener);
    // Neither this second call nor the update after it may enter Idle again, so the single line
    // shows that starting happens once.
    runtime.start(listener);
    step(0.1F);
    EXPECT_THAT(listener.lines, ElementsAre("enter Idle"));
    EXPECT_THAT(listener.enteredBehaviours, ElementsAre("Idle_Behaviour"));
    EXPECT_FLOAT_EQ(listener.lastEntered.length, 1.0F);
}

TEST_F(AnimatorRuntimeTest, FirstUpdateStartsAndAdvances) {
    step(0.25F);
    EXPECT_EQ(state(), "Idle");
    // The update that starts the runtime also spends its delta: 0.25 s of the 1 s Idle clip gives
    // 0.25.
    EXPECT_FLOAT_EQ(runtime.currentState().normalizedTime, 0.25F);
}

TEST_F(AnimatorRuntimeTest, TriggerSetBeforeStartIsConsumedByTheFirstUpdate) {
    runtime.setTrigger("Hatch");
    step(0.01F);
    EXPECT_EQ(state(), "Hatch");
    EXPECT_FALSE(runtime.isTriggerSet("Hatch"));
}

TEST_F(AnimatorRuntimeTest, TriggerSetDuringAStateWithoutUseWaitsForTheNextState) {
    runtime.setTrigger("Hatch");
    // Enters Idle and leaves it for Hatch in the same update, which consumes the first trigger.
    step(0.01F);
    runtime.setTrigger("Hatch"); // Hatch has no trigger transition, so this one stays set
    // Brings Hatch to 0.4 s of 0.5 s, just short of its exit time.
    step(0.1F, 4);
    EXPECT_TRUE(runtime.isTriggerSet("Hatch"));
    step(0.1F); // 0.5 s: the hatch ends, idle is entered
    EXPECT_EQ(state(), "Idle");
    // The update that returned to Idle has already taken its one transition, so the waiting
    // trigger is used only by the next step.
    EXPECT_TRUE(runtime.isTriggerSet("Hatch"));
    step(0.01F);
    EXPECT_EQ(state(), "Hatch");
    EXPECT_FALSE(runtime.isTriggerSet("Hatch"));
    EXPECT_THAT(listener.lines,
                ElementsAre("enter Idle", "exit Idle", "enter Hatch", "event Early", "event Sound",
                            "exit Hatch", "enter Idle", "exit Idle", "enter Hatch"));
}

TEST_F(AnimatorRuntimeTest, TriggerSetTwiceIsConsumedOnce) {
    runtime.setTrigger("Hatch");
    runtime.setTrigger("Hatch");
    step(0.01F);
    step(0.5F);
    // A trigger is a flag and not a counter. If the second call had been counted, these steps
    // would start another hatch.
    step(0.01F, 3);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorRuntimeTest, ResetTriggerCancelsIt) {
    runtime.setTrigger("Hatch");
    runtime.resetTrigger("Hatch");
    step(0.01F);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorRuntimeTest, OnlyTheFiringTransitionConsumesItsTriggers) {
    runtime.setTrigger("HatchFaster");
    runtime.setTrigger("Hatch");
    step(0.01F);
    EXPECT_EQ(state(), "Hatch"); // listed first
    // The transition on HatchFaster could have fired as well, but it was not taken, so its trigger
    // stays set for later.
    EXPECT_TRUE(runtime.isTriggerSet("HatchFaster"));
}

TEST_F(AnimatorRuntimeTest, ExitTimeLeavesOnceTheNormalizedTimeIsReached) {
    runtime.setTrigger("Hatch");
    step(0.01F);
    step(0.245F, 2); // 0.49 s of 0.5
    EXPECT_EQ(state(), "Hatch");
    // The step that entered Hatch does not count towards its time. Two steps of 0.245 s make 0.49
    // s, and 0.49 / 0.5 = 0.98; the next 0.01 s reaches the exit time of 1.0.
    EXPECT_THAT(runtime.currentState().normalizedTime, FloatNear(0.98F, 1e-5F));
    step(0.01F);
    EXPECT_EQ(state(), "Idle");
    ASSERT_EQ(listener.exitTimes.size(), 2U);
    // The first entry belongs to leaving Idle, the second to leaving Hatch.
    EXPECT_GE(listener.exitTimes[1], 1.0F);
}

TEST_F(AnimatorRuntimeTest, FasterStateAdvancesBySpeedAndReportsTheClipLength) {
    runtime.setTrigger("HatchFaster");
    step(0.01F);
    step(0.1F);
    const AnimatorStateInfo info = runtime.currentState();
    EXPECT_EQ(info.name, "HatchFaster");
    // 0.1 s at speed 2 plays 0.2 s of the clip, and 0.2 / 0.5 = 0.4. The reported length stays
    // that of the clip, 0.5, and is not shortened by the speed. After 0.15 s more, 0.25 * 2 = 0.5
    // s are played and the state ends.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.4F);
    EXPECT_FLOAT_EQ(info.length, 0.5F);
    EXPECT_FLOAT_EQ(info.speed, 2.0F);
    step(0.15F);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorRuntimeTest, LoopingStateNormalizedTimeGrowsPastOne) {
    step(0.5F, 5);
    EXPECT_EQ(state(), "Idle");
    // Five steps of 0.5 s in a clip of 1 s: the value counts whole loops too and does not wrap
    // back to 0.5.
    EXPECT_FLOAT_EQ(runtime.currentState().normalizedTime, 2.5F);
    EXPECT_TRUE(runtime.currentState().loop);
}

TEST_F(AnimatorRuntimeTest, StateWithoutLengthCountsAsFinished) {
    runtime.setTrigger("Death");
    step(0.01F);
    EXPECT_EQ(state(), "Dead");
    // A length of 0 leaves nothing to divide the time by, so the state reports 1.0 from the moment
    // it is entered.
    EXPECT_FLOAT_EQ(runtime.currentState().normalizedTime, 1.0F);
    EXPECT_FLOAT_EQ(runtime.currentState().length, 0.0F);
}

TEST_F(AnimatorRuntimeTest, LeaveOfTheOldStateComesBeforeEnterOfTheNew) {
    // Asks the runtime for its current state from inside each callback. The expected lines show
    // that the old state is still current during its exit and the new one is current by the time
    // of its enter. The exit also still carries the behaviours of the state being left.
    class Probe : public RecordingListener {
    public:
        explicit Probe(const AnimatorRuntime& runtime) : runtime_(runtime) {}
        void onStateExit(const AnimatorStateInfo& state) override {
            RecordingListener::onStateExit(state);
            lines.push_back(fmt::format("  current {0}, leaving {1}", runtime_.currentState().name,
                                        fmt::join(state.behaviours, ",")));
        }
        void onStateEnter(const AnimatorStateInfo& state) override {
            RecordingListener::onStateEnter(state);
            lines.push_back(fmt::format("  current {0}", runtime_.currentState().name));
        }

    private:
        const AnimatorRuntime& runtime_;
    } probe(runtime);

    runtime.setTrigger("Hatch");
    runtime.update(0.01F, probe);
    runtime.update(0.5F, probe);
    EXPECT_THAT(probe.lines,
                ElementsAre("enter Idle", "  current Idle", "exit Idle",
                            "  current Idle, leaving Idle_Behaviour", "enter Hatch", "  current Hatch",
                            "event Early", "event Sound", "exit Hatch",
                            "  current Hatch, leaving Hatch_Behaviour", "enter Idle", "  current Idle"));
}

TEST_F(AnimatorRuntimeTest, LongStepFiresThePassedEventsBeforeLeaving) {
    runtime.setTrigger("Hatch");
    step(0.01F);
    // Drops the lines from entering Idle and Hatch, so that the next check sees the long step
    // alone.
    listener.take();
    // One step of 2.0 s passes the whole 0.5 s clip, yet both events must come before the exit, in
    // order of their times.
    step(2.0F);
    EXPECT_THAT(listener.take(), ElementsAre("event Early", "event Sound", "exit Hatch", "enter Idle"));
}

TEST_F(AnimatorRuntimeTest, AnyStateTransitionsComeFirst) {
    runtime.setTrigger("Hatch");
    runtime.setTrigger("Death");
    step(0.01F);
    // Hatch was set first and Idle could use it, but the any-state transition is tried before
    // those of the state. The trigger of the transition not taken stays set.
    EXPECT_EQ(state(), "Dead");
    EXPECT_TRUE(runtime.isTriggerSet("Hatch"));
}

TEST_F(AnimatorRuntimeTest, AnyStateTransitionReachesEveryState) {
    runtime.setTrigger("Hatch");
    step(0.01F);
    runtime.setTrigger("Death");
    step(0.01F);
    EXPECT_EQ(state(), "Dead");
    runtime.setTrigger("Revive");
    step(0.01F);
    EXPECT_EQ(state(), "Idle");
}

TEST(AnimatorRuntimeAnyState, TransitionToSelfFollowsItsFlag) {
    for (const bool toSelf : {false, true}) {
        AnimatorController controller = testing::chickenController();
        // Changed on a local copy before it is shared, because the runtime holds the controller as
        // const.
        controller.layers[0].anyStateTransitions[0].canTransitionToSelf = toSelf;
        AnimatorRuntime runtime(testing::share(controller));
        RecordingListener listener;
        runtime.setTrigger("Death");
        runtime.update(0.01F, listener);
        listener.take();
        // The runtime is already in Dead, so this trigger can only lead from Dead to Dead, and the
        // flag alone decides whether that happens.
        runtime.setTrigger("Death");
        runtime.update(0.01F, listener);
        if (toSelf) {
            EXPECT_THAT(listener.take(), ElementsAre("exit Dead", "enter Dead"));
            EXPECT_FALSE(runtime.isTriggerSet("Death"));
        } else {
            EXPECT_TRUE(listener.take().empty());
            EXPECT_TRUE(runtime.isTriggerSet("Death")); // not consumed while it cannot fire
        }
    }
}

TEST_F(AnimatorRuntimeTest, NoPositiveDeltaAdvancesNothing) {
    step(0.3F);
    runtime.setTrigger("Hatch");
    listener.take();
    // NaN compares false with everything, so a guard written as delta <= 0 would let it through
    // and spoil the state's time. The guard has to ask for a positive delta.
    for (const float delta : {0.0F, -1.0F, std::numeric_limits<float>::quiet_NaN()}) {
        step(delta);
        EXPECT_EQ(state(), "Idle");
        EXPECT_FLOAT_EQ(runtime.currentState().normalizedTime, 0.3F);
    }
    EXPECT_TRUE(listener.lines.empty());
    EXPECT_TRUE(runtime.isTriggerSet("Hatch"));
}

TEST_F(AnimatorRuntimeTest, ZeroDeltaBeforeStartStillEntersTheDefaultState) {
    // Starting does not depend on time passing: a delta of 0 advances nothing but still enters
    // Idle.
    step(0.0F);
    EXPECT_THAT(listener.lines, ElementsAre("enter Idle"));
}

TEST_F(AnimatorRuntimeTest, UnknownNamesAndWrongTypesChangeNothing) {
    step(0.01F);
    runtime.setTrigger("NoSuchTrigger");
    runtime.setTrigger("grounded"); // a bool
    runtime.setBool("Hatch", true); // a trigger
    // Had setBool set the trigger of the same name, this step would leave Idle.
    step(0.01F);
    EXPECT_EQ(state(), "Idle");
    // An unknown name reads as false instead of failing.
    EXPECT_FALSE(runtime.getBool("NoSuchBool"));
    EXPECT_FALSE(runtime.isTriggerSet("grounded"));
    EXPECT_TRUE(runtime.getBool("grounded")); // its default
}

TEST_F(AnimatorRuntimeTest, UnknownLayerGivesAnInvalidState) {
    step(0.01F);
    // The controller has one layer, so index 3 is out of range. The answer is an invalid info that
    // still carries the requested index.
    const AnimatorStateInfo info = runtime.currentState(3);
    EXPECT_FALSE(info.isValid());
    EXPECT_EQ(info.layer, 3U);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0F);
    EXPECT_TRUE(runtime.currentState(0).isValid());
}

TEST_F(AnimatorRuntimeTest, UpdateFromOwnCallbackIsIgnored) {
    // Calls update again from inside a callback. Were the nested call accepted, it would add 1.0 s
    // in the middle of the outer update; the final 0.1 shows that only the outer delta counted.
    class Reentrant : public RecordingListener {
    public:
        explicit Reentrant(AnimatorRuntime& runtime) : runtime_(runtime) {}
        void onStateEnter(const AnimatorStateInfo& state) override {
            RecordingListener::onStateEnter(state);
            runtime_.update(1.0F, *this);
        }

    private:
        AnimatorRuntime& runtime_;
    } reentrant(runtime);
    runtime.update(0.1F, reentrant);
    EXPECT_THAT(reentrant.lines, ElementsAre("enter Idle"));
    EXPECT_FLOAT_EQ(runtime.currentState().normalizedTime, 0.1F);
}

TEST_F(AnimatorRuntimeTest, SamplesTheStateEnteredThisUpdate) {
    AnimatorController controller = testing::chickenController();
    AnimationCurve scale;
    scale.binding = {"Body", AnimatedProperty::LocalScaleY};
    scale.keys = {{0.0F, 1.0F}, {0.5F, 0.5F}};
    // State 1 is Hatch, the only state here that is given a curve.
    controller.layers[0].states[1].clip.curves = {scale};
    AnimatorRuntime hatching(testing::share(controller));
    hatching.update(0.25F, listener);
    EXPECT_EQ(listener.propertyCalls, 0); // idle has no curves
    hatching.setTrigger("Hatch");
    hatching.update(0.25F, listener);
    // Hatch was entered in this update and is sampled at time zero, so the delta of 0.25 s does
    // not count for it. The next update samples at 0.25 s, halfway between the keys: 1.0 - 0.5 *
    // 0.5 = 0.75.
    EXPECT_EQ(std::get<float>(listener.property("Body", "localScale.y")), 1.0F);
    hatching.update(0.25F, listener);
    EXPECT_FLOAT_EQ(std::get<float>(listener.property("Body", "localScale.y")), 0.75F);
}

TEST(AnimatorRuntimeBools, ConditionsFollowTheValue) {
    AnimatorLayer layer;
    // The two conditions exclude each other, so for any value of isLocked one state is stable. If
    // both held for the same value, the layer would swap states on every update.
    layer.states = {testing::makeState("Open", {}, {testing::onBool("Closed", "isLocked", true)}),
                    testing::makeState("Closed", {}, {testing::onBool("Open", "isLocked", false)})};
    AnimatorController controller;
    controller.parameters = {{"isLocked", ParameterType::Bool, true}};
    controller.layers = {layer};
    AnimatorRuntime runtime(testing::share(controller));
    RecordingListener listener;

    runtime.update(0.1F, listener);
    EXPECT_EQ(runtime.currentState().name, "Closed"); // default true
    runtime.update(0.1F, listener);
    EXPECT_EQ(runtime.currentState().name, "Closed"); // bools are not consumed, nothing else holds
    runtime.setBool("isLocked", false);
    runtime.update(0.1F, listener);
    EXPECT_EQ(runtime.currentState().name, "Open");
    EXPECT_FALSE(runtime.getBool("isLocked"));
}

TEST(AnimatorRuntimeLayers, EveryLayerPlaysAndSharesTheParameters) {
    AnimatorController controller = testing::chickenController();
    AnimatorLayer overlay;
    overlay.name = "Overlay";
    // No defaultState is set, so the layer starts in its first state, Plain. Its transition
    // listens to the same trigger as the any-state transition of layer 0.
    overlay.states = {testing::makeState("Plain", {}, {testing::onTrigger("Flash", "Death")}),
                      testing::makeState("Flash", testing::makeClip("flash", 0.2F, false), {})};
    controller.layers.push_back(overlay);
    AnimatorRuntime runtime(testing::share(controller));
    RecordingListener listener;

    runtime.setTrigger("Death");
    // Both layers enter their default states before either takes a transition, hence "enter
    // 1:Plain" comes ahead of "exit Idle".
    runtime.update(0.01F, listener);
    // Layer 0 takes the trigger first; layer 1 finds it consumed.
    EXPECT_THAT(listener.lines, ElementsAre("enter Idle", "enter 1:Plain", "exit Idle", "enter Dead"));
    EXPECT_EQ(runtime.layerCount(), 2U);
    EXPECT_EQ(runtime.currentState(1).name, "Plain");
}

TEST(AnimatorRuntimeFallback, BrokenOrMissingControllerPlaysNothing) {
    AnimatorController broken = testing::chickenController();
    // One transition to a state that does not exist makes the whole controller unusable. The
    // runtime then acts as it does for a null pointer, with no layers and no callbacks.
    broken.layers[0].states[0].transitions[0].to = "Nowhere";
    for (const auto& controller : {testing::share(broken), std::shared_ptr<const AnimatorController>()}) {
        AnimatorRuntime runtime(controller);
        RecordingListener listener;
        runtime.setTrigger("Hatch");
        runtime.update(0.1F, listener);
        EXPECT_EQ(runtime.layerCount(), 0U);
        EXPECT_FALSE(runtime.currentState().isValid());
        EXPECT_TRUE(listener.lines.empty());
    }
}

} // namespace
} // namespace engine::animation
