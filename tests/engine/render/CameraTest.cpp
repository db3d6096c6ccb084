/*
 * Checks the orthographic camera: mapping between world and screen in both directions, the lower
 * limit of its size, and which camera counts as the main one. The expected numbers rest on a
 * screen of 540 by 960 pixels with its origin at the bottom left and y pointing up.
 */
#include "engine/render/Camera.h"

#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

struct CameraFixture : uitest::UiFixture {
    Camera& cameraAt(Vec3 p, const char* tag = "MainCamera") {
        GameObject& o = world.createObject("Camera");
        o.setTag(tag);
        o.transform().setPosition(p);
        return o.addComponent<Camera>();
    }
};

} // namespace

TEST_F(CameraFixture, SizeIsTheDistanceFromTheCentreToTheTopEdge) {
    Camera& cam = cameraAt({0, 10, -10});
    cam.setOrthographicSize(6);
    const Screen& s = engine.screen();
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(s), 80); // 960 pixels show 12 units
    struct Case {
        Vec3 world;
        Vec2 screen;
    };
    // The camera centre (0, 10) lands on the middle pixel (270, 480). One unit right and up adds
    // 80 to each, giving (350, 560), and the left edge lies 270 / 80 = 3.375 units away.
    for (const Case& c : {Case{{0, 10}, {270, 480}}, Case{{0, 16}, {270, 960}}, Case{{-3.375f, 4}, {0, 0}},
                          Case{{1, 11}, {350, 560}}}) {
        const Vec2 p = cam.worldToScreenPoint(c.world, s);
        EXPECT_FLOAT_EQ(p.x, c.screen.x);
        EXPECT_FLOAT_EQ(p.y, c.screen.y);
        const Vec3 back = cam.screenToWorldPoint(c.screen, s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
    }
    const Bounds view = cam.viewBounds(s);
    EXPECT_FLOAT_EQ(view.max().y, 16);
    EXPECT_FLOAT_EQ(view.min().x, -3.375f);
    cam.setOrthographicSize(4); // the zoom of a kill cinematic
    // With size 4 the top edge is at 10 + 4 = 14.
    EXPECT_FLOAT_EQ(cam.worldToScreenPoint({0, 14}, s).y, 960);
}

TEST_F(CameraFixture, SizeStaysPositive) {
    Camera& cam = cameraAt({});
    // The scale divides by the size, so zero must be raised to the minimum.
    cam.setOrthographicSize(0);
    EXPECT_FLOAT_EQ(cam.orthographicSize(), Camera::kMinSize);
    cam.setOrthographicSize(-3);
    EXPECT_FLOAT_EQ(cam.orthographicSize(), Camera::kMinSize);
}

TEST_F(CameraFixture, MainCameraIsTheTaggedOneElseTheOldestEnabled) {
    EXPECT_EQ(Camera::main(world), nullptr);
    Camera& plain = cameraAt({}, "Untagged");
    EXPECT_EQ(Camera::main(world), &plain);
    // Younger than plain, so it can win only through its tag. A disabled component and an inactive
    // object both drop out of the choice.
    Camera& tagged = cameraAt({});
    EXPECT_EQ(Camera::main(world), &tagged);
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(world), &plain);
    plain.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}
