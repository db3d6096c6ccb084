/*
 * Checks how a canvas picks its scale from the screen and a reference size, and the position,
 * local scale and rectangle that follow. The formula is tested alone from a table, then through
 * canvases loaded on the fixture's 540 x 960 screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/log/LogCapture.h"
#include "engine/ui/UiTestSupport.h"

#include <cmath>

using namespace engine;

namespace {
struct CanvasFixture : uitest::UiFixture {};
} // namespace

// A match of 0.5 gives the geometric mean of the two ratios: sqrt(1.422 * 1.067) = 1.232, where a
// plain average would give 1.244.
TEST(CanvasScale, BlendsWidthAndHeightMatchLogarithmically) {
    struct Case {
        Vec2 screen, reference;
        float match, expected;
    };
    const Case cases[] = {
        {{540, 960}, {1080, 1920}, 0, 0.5f},
        {{540, 960}, {1080, 1920}, 1, 0.5f},
        {{1080, 1920}, {1080, 1920}, 1, 1},
        {{1536, 2048}, {1080, 1920}, 0, 1536.0f / 1080}, // tablet, matching width
        {{1536, 2048}, {1080, 1920}, 1, 2048.0f / 1920}, // matching height
        {{1536, 2048}, {1080, 1920}, 0.5f, std::sqrt(1536.0f / 1080 * 2048.0f / 1920)},
        {{1536, 2048}, {1080, 1920}, 7, 2048.0f / 1920}, // clamped to 1
        {{540, 960}, {0, 1920}, 0, 1},                   // unusable reference
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::scaleFactor(c.screen, c.reference, c.match), c.expected, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST_F(CanvasFixture, CanvasCoversTheScreenInCanvasUnits) {
    scene(
        R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1080, 1920],
              "matchWidthOrHeight": 1}]}]})");
    Canvas& canvas = *find("Canvas").getComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    // The canvas sits at the centre of the screen in pixels, scaled by 0.5, while its own
    // rectangle stays 1080 x 1920 about that centre.
    EXPECT_EQ(canvas.transform().position(), (Vec3{270, 480, 0}));
    EXPECT_EQ(canvas.transform().localScale(), (Vec3{0.5f, 0.5f, 1}));
    const Rect r = canvas.rect();
    EXPECT_FLOAT_EQ(r.width, 1080);
    EXPECT_FLOAT_EQ(r.height, 1920);
    EXPECT_FLOAT_EQ(r.x, -540);
    // A tablet-width reference (as a phone/tablet switch sets it) with width matching.
    canvas.setMatchWidthOrHeight(0);
    canvas.setReferenceResolution({1500, 1920});
    // The setters take effect without a frame: 540 / 1500 = 0.36.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 540.0f / 1500);
    EXPECT_FLOAT_EQ(canvas.rect().width, 1500);
    EXPECT_FLOAT_EQ(canvas.transform().localScale().x, 540.0f / 1500);
}

TEST_F(CanvasFixture, AnUnusableReferenceIsLoggedOnceAndDrawsAtScaleOne) {
    log::LogCapture capture;
    scene(
        R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [0, 0]}]}]})");
    frame();
    frame();
    Canvas& canvas = *find("Canvas").getComponent<Canvas>();
    // One more pass by hand after two frames; the log must still hold a single line.
    canvas.apply();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1);
    EXPECT_EQ(capture.lines().size(), 1u);
}
