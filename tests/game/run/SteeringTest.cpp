// Steering by the first finger's drag, and the push back from the playfield's edges.
#include "game/run/Follow.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

class SteeringTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetRunState();
        Game::started = true;
        Game::rootSpeed = 0.01f;
        newChicken();
    }
    void TearDown() override { testsupport::resetRunState(); }

    // A fresh chicken, so that no bounce is left over from an earlier case.
    void newChicken() {
        if (chicken) e->world().destroy(*chicken);
        chicken = &e->world().createObject("Chicken");
        chicken->setTag("Player");
        chicken->addComponent<Follow>();
    }
    void place(float x, float y = 1.5f) { chicken->transform().setPosition({x, y, 0}); }
    float x() const { return chicken->transform().position().x; }
    // One frame in which the finger (already down, or put down now) moves by `pixels`.
    void drag(float pixels) {
        e->input().beginFrame();
        if (!e->input().pointerHeld()) e->input().pointerDown(finger);
        finger.x += pixels;
        e->input().pointerMove(finger);
        e->frame(testsupport::kFrame);
    }
    void lift() {
        e->input().beginFrame();
        e->input().pointerUp(finger);
        e->frame(testsupport::kFrame);
    }

    std::unique_ptr<engine::Engine> e = testsupport::makeGameEngine();
    engine::GameObject* chicken = nullptr;
    engine::Vec2 finger{270, 480};
};

TEST_F(SteeringTest, ADragMovesTheChickenByItsPixelsTimesTheSensitivity) {
    const struct {
        float start, pixels, speed, end;
    } cases[] = {
        {0.0f, 40, 0.01f, 0.4f},    {0.0f, -40, 0.005f, -0.2f},
        {2.5f, 10, 0.01f, 2.6f},                            // on the edge: still steerable
        {-2.5f, -10, 0.01f, -2.6f}, {1.0f, 0, 0.02f, 1.0f}, // a finger that rests moves nothing
    };
    for (const auto& c : cases) {
        newChicken();
        place(c.start);
        Game::rootSpeed = c.speed;
        drag(c.pixels);
        EXPECT_FLOAT_EQ(x(), c.end) << "from " << c.start << " by " << c.pixels;
        lift();
    }
}

TEST_F(SteeringTest, PastAnEdgeTheChickenIsPushedBackToExactlyTwoAndAQuarter) {
    const struct { float start, target; } cases[] = {{2.7f, 2.25f}, {-2.6f, -2.25f}, {2.52f, 2.25f}};
    for (const auto& c : cases) {
        newChicken();
        place(c.start, 3.3f);
        drag(0); // the steering step notices the edge
        float previous = x();
        for (int frame = 0; frame < 4; ++frame) {
            drag(c.target > 0 ? 100 : -100); // ignored while bouncing
            EXPECT_LE(std::abs(x() - previous), Follow::bounceStep + 1e-6f);
            EXPECT_LT(std::abs(x()), std::abs(c.start));
            previous = x();
        }
        int frames = 0;
        while (x() != c.target && frames < 200) {
            drag(0);
            EXPECT_LE(std::abs(x() - previous), Follow::bounceStep + 1e-6f);
            previous = x();
            ++frames;
        }
        EXPECT_EQ(x(), c.target);
        EXPECT_EQ(chicken->transform().position().y, 3.3f);
        drag(c.target > 0 ? -10 : 10); // free again
        EXPECT_FLOAT_EQ(x(), c.target > 0 ? c.target - 0.1f : c.target + 0.1f);
        lift();
    }
}

TEST_F(SteeringTest, NoSteeringWhilePausedBeforeTheRunOrWithoutATouch) {
    place(0);
    Game::paused = true;
    drag(40);
    EXPECT_EQ(x(), 0.0f);
    Game::paused = false;
    Game::started = false;
    drag(40);
    EXPECT_EQ(x(), 0.0f);
    Game::started = true;
    lift();
    testsupport::runFrames(*e, 3);
    EXPECT_EQ(x(), 0.0f);
}

} // namespace
} // namespace game
