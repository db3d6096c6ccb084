// The camera: easing toward its target, the zoom operations and the shake.
#include "engine/render/Camera.h"
#include "game/run/CameraFollow.h"
#include "game/run/CameraShake.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testsupport::runFrames;

// Stands in for a hazard or a boss: the shake runs on the caller's component.
class ShakeCaller : public engine::Component {};

// Checks the camera components on a bare world with one chicken and one camera, wired by hand
// instead of loaded from a scene. Following, zoom and shake all act on the same camera object, so
// the shake tests switch the follow off to have the position to themselves. The run state is
// global and is reset on both sides of each test.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetRunState();
        chicken = &e->world().createObject("Chicken");
        chicken->setTag("Player");
        cameraObject = &e->world().createObject("Camera");
        cameraObject->setTag("MainCamera");
        cameraObject->transform().setPosition({0, 0, -10});
        camera = &cameraObject->addComponent<engine::Camera>();
        follow = &cameraObject->addComponent<CameraFollow>();
        follow->camera = camera;
        shake = &cameraObject->addComponent<CameraShake>();
    }
    void TearDown() override { testsupport::resetRunState(); }

    engine::Vec3 cameraAt() const { return cameraObject->transform().position(); }

    std::unique_ptr<engine::Engine> e = testsupport::makeGameEngine();
    engine::GameObject* chicken = nullptr;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(CameraTest, EachFrameCoversAnEighthOfTheRemainingHeight) {
    chicken->transform().setPosition({1.7f, 2, 0});
    runFrames(*e, 1);
    // The distance left shrinks to 7/8 per frame: 2 becomes 1.75, then 1.53125. These values are
    // exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(2 - cameraAt().y, 1.75f);
    runFrames(*e, 1);
    EXPECT_EQ(2 - cameraAt().y, 1.53125f);
    EXPECT_EQ(cameraAt().x, 0.0f); // centred on the playfield whatever the chicken's x
    EXPECT_EQ(cameraAt().z, -10.0f);
}

TEST_F(CameraTest, SmoothingOutsideZeroToOneIsClamped) {
    const struct {
        float smooth, expectedY;
    } cases[] = {{1.5f, 2.0f}, {1.0f, 2.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        // Both positions are set again for each case, since the camera would otherwise start where
        // the previous case left it. A factor of 1.5 acts as 1 and arrives at 2 in one frame; -0.5
        // acts as 0 and stays put.
        cameraObject->transform().setPosition({0, 0, -10});
        chicken->transform().setPosition({0, 2, 0});
        follow->smoothSpd = c.smooth;
        runFrames(*e, 1);
        EXPECT_EQ(cameraAt().y, c.expectedY) << "smoothSpd " << c.smooth;
    }
}

TEST_F(CameraTest, ACinematicKeepsItsTargetAndFollowsItsX) {
    engine::GameObject& boss = e->world().createObject("Boss");
    boss.transform().setPosition({2, 4, 0});
    Game::onCinematic = true;
    follow->player = &boss.transform();
    follow->offset = {1, 0, 0};
    follow->smoothSpd = 1;
    chicken->transform().setPosition({-1, 9, 0});
    runFrames(*e, 1);
    // With smoothing at 1 the target is reached in one frame: x is the boss's 2 plus the offset 1,
    // and z keeps the camera's own -10.
    EXPECT_EQ(cameraAt(), (engine::Vec3{3, 4, -10}));
    Game::onCinematic = false;
    runFrames(*e, 1); // back to the chicken in the next frame
    // Outside a cinematic x returns to 0, although the chicken is at -1 and the offset of 1 is
    // still set.
    EXPECT_EQ(cameraAt(), (engine::Vec3{0, 9, -10}));
}

TEST_F(CameraTest, ASwitchedOffFollowLeavesTheCameraAlone) {
    chicken->transform().setPosition({0, 5, 0});
    follow->setEnabled(false);
    runFrames(*e, 5);
    EXPECT_EQ(cameraAt().y, 0.0f);
}

TEST_F(CameraTest, KillZoomsInWithSlowMotionAndRestKillUndoesIt) {
    follow->onKill();
    // No frame runs between the calls, so the size and the time scale have to change inside them
    // and not ease in later.
    EXPECT_EQ(camera->orthographicSize(), 4.0f);
    EXPECT_EQ(e->time().timeScale(), 0.8f);
    follow->restKill();
    EXPECT_EQ(camera->orthographicSize(), 6.0f);
    EXPECT_EQ(e->time().timeScale(), 1.0f);
}

TEST_F(CameraTest, AShakeStaysWithinItsMagnitudeAndPutsTheCameraBack) {
    follow->setEnabled(false);
    // The resting x of 0.3 lies outside the shake's range of -0.2 to 0.2, so no shaken frame can
    // be mistaken for the restored position that ends the loop.
    cameraObject->transform().setPosition({0.3f, 1.5f, -10});
    auto& caller = e->world().createObject("Saw").addComponent<ShakeCaller>();
    e->random().seed(7);
    // The first offset must be applied as the sequence starts: the loop below checks the position
    // before running a frame and would otherwise end at once with a count of 0.
    caller.startSequence(shake->Shake(0.15f, 0.2f));
    int shakenFrames = 0;
    bool moved = false;
    // The cap of 100 frames keeps a shake that never restores the camera from hanging the test.
    while (cameraAt() != engine::Vec3{0.3f, 1.5f, -10} && shakenFrames < 100) {
        const engine::Vec3 p = cameraAt();
        EXPECT_GE(p.x, -0.2f);
        EXPECT_LE(p.x, 0.2f);
        EXPECT_EQ(p.y, 1.5f);
        EXPECT_EQ(p.z, -10.0f);
        moved = moved || p.x != 0.3f;
        runFrames(*e, 1);
        ++shakenFrames;
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(shakenFrames, 18, 2); // 0.15 s of game time at 120 frames per second
    runFrames(*e, 5);
    EXPECT_EQ(cameraAt(), (engine::Vec3{0.3f, 1.5f, -10}));
}

TEST_F(CameraTest, AShakeWhoseCallerGoesAwayStopsWhereItWas) {
    follow->setEnabled(false);
    auto& caller = e->world().createObject("Merchant").addComponent<ShakeCaller>();
    caller.startSequence(shake->Shake(1.0f, 0.2f));
    runFrames(*e, 3);
    // The sequence belongs to the caller and ends with it, before it can put the camera back. The
    // 240 frames that follow are two seconds, longer than the one-second shake, so a late restore
    // would show.
    e->world().destroy(caller.gameObject());
    runFrames(*e, 1);
    const engine::Vec3 left = cameraAt();
    runFrames(*e, 240);
    EXPECT_EQ(cameraAt(), left);
}

TEST_F(CameraTest, AShakeOutlivingTheCameraEndsQuietly) {
    auto& caller = e->world().createObject("Merchant").addComponent<ShakeCaller>();
    caller.startSequence(shake->Shake(1.0f, 0.2f));
    runFrames(*e, 2);
    // Here the caller survives, so its sequence keeps running without a camera. After two seconds
    // none may be left in the scheduler.
    e->world().destroy(*cameraObject);
    runFrames(*e, 240);
    EXPECT_EQ(e->world().scheduler().runningSequences(), 0u);
}

} // namespace
} // namespace game
