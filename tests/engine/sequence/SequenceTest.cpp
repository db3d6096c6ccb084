/*
 * Steps an engine in frames of 0.01 s to check when sequences and delayed calls resume, pause and
 * end. The component under test counts its own progress, so the tests can read how far a sequence
 * got. Both kinds of work follow game time and end when their object is switched off.
 */
#include "engine/core/Engine.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Stepper : public Component {
public:
    int steps = 0;
    int calls = 0;
    Sequence run() {
        ++steps;
        co_await wait(0.5f);
        ++steps;
        co_await nextFrame();
        ++steps;
    }
    void ping() { ++calls; }
    // Registers the name that invoke("ping", ...) looks up.
    static void reflect(TypeBuilder<Stepper>& t) { t.method("ping", &Stepper::ping); }
};

struct SequenceFixture : ::testing::Test {
    Engine engine;
    Stepper* s = nullptr;
    void SetUp() override {
        engine.types().add<Stepper>("Stepper");
        s = &engine.world().createObject("o").addComponent<Stepper>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(0.01f);
    }
};

} // namespace

TEST_F(SequenceFixture, FirstStepRunsAtOnceLaterStepsAfterTheirWaits) {
    s->startSequence(s->run());
    EXPECT_EQ(s->steps, 1);
    // 49 frames make 0.49 s, short of the 0.5 s wait; two more pass it whichever way the sum
    // rounds.
    frames(49);
    EXPECT_EQ(s->steps, 1);
    frames(2);
    EXPECT_EQ(s->steps, 2);
    frames(1);
    EXPECT_EQ(s->steps, 3);
    EXPECT_EQ(engine.world().scheduler().runningSequences(), 0u);
}

TEST_F(SequenceFixture, TimeScaleZeroHoldsSequencesAndDelayedCalls) {
    s->startSequence(s->run());
    s->invoke("ping", 0.2f);
    engine.time().setTimeScale(0);
    // Two seconds of frames, well past both delays, add no game time.
    frames(200);
    EXPECT_EQ(s->steps, 1);
    EXPECT_EQ(s->calls, 0);
    engine.time().setTimeScale(1);
    frames(60);
    EXPECT_EQ(s->steps, 3);
    EXPECT_EQ(s->calls, 1);
}

TEST_F(SequenceFixture, SwitchingTheObjectOffEndsSequencesAndCalls) {
    s->startSequence(s->run());
    s->invoke("ping", 0.2f);
    s->gameObject().setActive(false);
    // Switching back on must not revive what was pending.
    s->gameObject().setActive(true);
    frames(100);
    EXPECT_EQ(s->steps, 1);
    EXPECT_EQ(s->calls, 0);
}

TEST_F(SequenceFixture, DestroyingTheObjectEndsItsSequences) {
    s->startSequence(s->run());
    engine.world().destroy(s->gameObject());
    frames(100); // must not touch the freed component
    EXPECT_EQ(engine.world().scheduler().runningSequences(), 0u);
}

TEST_F(SequenceFixture, UnknownMethodIsLoggedNotCalled) {
    s->invoke("nope", 0);
    frames(2);
    EXPECT_EQ(s->calls, 0);
}
