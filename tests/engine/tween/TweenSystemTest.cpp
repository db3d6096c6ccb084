/*
 * Runs tweens in an engine stepped at 0.01 s per frame and checks where their targets end up and
 * whether the completion callback fires. The tween system is added to the engine and advanced by
 * its frames, so scaling time to zero holds it. Tweens here finish by reaching the end, by being
 * killed or by losing their target, and just the first of these calls back.
 */
#include "engine/tween/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct TweenFixture : ::testing::Test {
    Engine engine;
    TweenSystem* tweens;
    TweenFixture() {
        engine.addSystem(std::make_unique<TweenSystem>());
        // The engine owns the system; this pointer is borrowed.
        tweens = engine.system<TweenSystem>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(0.01f);
    }
};
} // namespace

TEST(Ease, BackCurvesOvershootAndLandExactly) {
    EXPECT_FLOAT_EQ(applyEase(Ease::OutBack, 0), 0);
    EXPECT_FLOAT_EQ(applyEase(Ease::OutBack, 1), 1);
    EXPECT_GT(applyEase(Ease::OutBack, 0.6f), 1.0f); // overshoots past the target
    EXPECT_LT(applyEase(Ease::InBack, 0.2f), 0.0f);  // pulls back first
    EXPECT_FLOAT_EQ(applyEase(Ease::InBack, 1), 1);
}

TEST_F(TweenFixture, MovesOverItsDurationAndCallsBackOnce) {
    GameObject& o = engine.world().createObject("icon");
    int done = 0;
    tweens->moveTo(o, {1, 2, 0}, 0.5f, Ease::OutBack).onComplete([&] { ++done; });
    // 0.25 s is half way; 30 more frames reach 0.55 s, past the end.
    frames(25);
    EXPECT_EQ(done, 0);
    frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(o.transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(o.transform().position().y, 2.0f);
    EXPECT_FALSE(tweens->isTweening(o));
}

TEST_F(TweenFixture, KillStopsWhereItIsWithoutCompleting) {
    GameObject& o = engine.world().createObject("icon");
    int done = 0;
    tweens->scaleTo(o, {2, 2, 2}, 1.0f).onComplete([&] { ++done; });
    frames(50);
    EXPECT_EQ(tweens->kill(o), 1);
    const float x = o.transform().localScale().x;
    frames(100);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, x);
    // Half way from 1 to 2 is near 1.5; the wide bounds leave room for the default ease.
    EXPECT_GT(x, 1.2f);
    EXPECT_LT(x, 1.8f);
}

TEST_F(TweenFixture, DestroyedTargetEndsQuietlyAndTimeScaleZeroHolds) {
    GameObject& a = engine.world().createObject("a");
    GameObject& b = engine.world().createObject("b");
    int done = 0;
    tweens->moveTo(a, {5, 0, 0}, 0.2f).onComplete([&] { ++done; });
    tweens->moveTo(b, {5, 0, 0}, 0.2f);
    engine.world().destroy(a);
    engine.time().setTimeScale(0);
    frames(50);
    EXPECT_FLOAT_EQ(b.transform().position().x, 0.0f);
    engine.time().setTimeScale(1);
    frames(30);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(b.transform().position().x, 5.0f);
}
