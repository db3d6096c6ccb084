// Screen fit: phones, tall phones, tablets, a window that reports no density, and odd safe areas.
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AspectRatioController.h"
#include "game/ui/CanvasScalerEx.h"
#include "game/ui/MenuComponents.h"
#include "game/ui/UIAdaptScreenSafeArea.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {
namespace {

engine::Screen screenOf(int w, int h, float dpi) {
    engine::Screen s;
    s.setSize(w, h);
    s.setDpi(dpi);
    return s;
}

TEST(ScreenFit, PhonesTallPhonesAndTabletsByDiagonalAndAspect) {
    struct Case {
        const char* name;
        int w, h;
        float dpi; // 0: not told
        bool tablet;
    };
    // The diagonal is the pixel diagonal over the density: 1536x2048 gives 2560 pixels, at 256 dpi
    // 10 inches. 576x1024 gives about 1175, at 132 dpi 8.9 inches. Without a density there is no
    // diagonal to judge, so even 2000x2000 is no tablet.
    const Case cases[] = {
        {"5.5-inch phone", 1080, 1920, 400, false},
        {"6.5 inches exactly", 1560, 3120, 535.14f, false},
        {"7-inch tall phone (aspect 2.17)", 1080, 2340, 368.1f, false},
        {"7-inch, aspect exactly 2", 1080, 2160, 345, false},
        {"10-inch 4:3 tablet", 1536, 2048, 256, true},
        {"8.9-inch 9:16 view of a tablet", 576, 1024, 132, true},
        {"desktop window, no density", 540, 960, 0, false},
        {"large desktop window, no density", 2000, 2000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AspectRatioController::IsTablet(screenOf(c.w, c.h, c.dpi)), c.tablet);
    }
}

// 300x400 has a diagonal of 500 pixels, so 100 dpi gives 5 inches. A negative density counts as
// unknown and must give exactly 0, where plain division would give -500.
TEST(ScreenFit, TheDiagonalIsLoggedAndZeroWithoutADensity) {
    const engine::log::LogCapture log;
    EXPECT_NEAR(AspectRatioController::DeviceDiagonalSizeInInches(screenOf(300, 400, 100)), 5.0f, 1e-5f);
    EXPECT_TRUE(log.contains(engine::log::Level::Info, "Getting device inches: 5"));
    EXPECT_EQ(AspectRatioController::DeviceDiagonalSizeInInches(screenOf(300, 400, -1)), 0.0f);
    EXPECT_TRUE(log.contains(engine::log::Level::Info, "Getting device inches: 0"));
}

// A match of 0 scales by width and 1 by height. A screen narrower in proportion than the reference
// matches width, because scaling by height would push the sides of the layout off the screen.
TEST(ScreenFit, TheCanvasMatchesTheSideThatKeepsTheReferenceOnScreen) {
    struct Case {
        engine::Vec2 screen, reference;
        std::optional<float> match;
    };
    // Width over height decides: 1080/2340 is 0.46 against 0.56 for the reference, so width;
    // 1536/2048 is 0.75, so height; 576/1024 is 0.56 against 0.78 for the tablet reference, so
    // width. A reference side of zero or less has no usable ratio and gives no value.
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, 1.0f}, // equal ratios: height
        {{1080, 2340}, {1080, 1920}, 0.0f}, // taller than the reference: width
        {{1536, 2048}, {1080, 1920}, 1.0f}, // wider: height
        {{576, 1024}, {1500, 1920}, 0.0f},  // a tablet's reference on a 9:16 view
        {{1080, 1920}, {0, 1920}, std::nullopt}, {{1080, 1920}, {1080, -5}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " on " +
                     std::to_string(c.reference.x) + "x" + std::to_string(c.reference.y));
        EXPECT_EQ(CanvasScalerEx::matchFor(c.screen, c.reference), c.match);
    }
}

// Anchors are fractions of the display, clamped to 0 and 1, so that a safe area reported too large
// cannot push the panel off the screen.
TEST(ScreenFit, TheSafePanelCoversTheSafeAreaAndNeverLeavesTheDisplay) {
    struct Case {
        const char* name;
        engine::Rect safe;
        engine::Vec2 min, max;
    };
    // For the notch, the lower edge is 48/960 = 0.05 and the upper (48+864)/960 = 0.95. For the
    // oversized area, -54 clamps to 0 and the right edge, -54+700 = 646 of 540, clamps to 1. An
    // empty area collapses the panel to a point.
    const Case cases[] = {
        {"no cut-outs", {0, 0, 540, 960}, {0, 0}, {1, 1}},
        {"a notch and a home bar", {0, 48, 540, 864}, {0, 0.05f}, {1, 0.95f}},
        {"a cut-out at the side (landscape notch)", {27, 0, 513, 960}, {0.05f, 0}, {1, 1}},
        {"reported past the display", {-54, -96, 700, 1200}, {0, 0}, {1, 1}},
        {"nothing left", {0, 0, 0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = UIAdaptScreenSafeArea::anchorsFor(c.safe, 540, 960);
        EXPECT_NEAR(a.min.x, c.min.x, 1e-6f);
        EXPECT_NEAR(a.min.y, c.min.y, 1e-6f);
        EXPECT_NEAR(a.max.x, c.max.x, 1e-6f);
        EXPECT_NEAR(a.max.y, c.max.y, 1e-6f);
    }
}

// The components on a canvas, as the game's canvases carry them (made from a template, so that
// the fields are set before the creation hooks run).
class ScreenFitCanvas : public ::testing::Test {
protected:
    // The template names its components by type string, so the types must be registered before the
    // first canvas is made.
    ScreenFitCanvas() {
        engine::registerEngineComponents(e.types());
        registerMenuComponents(e.types());
    }
    // The screen is set before the template is instantiated, because the components fit themselves
    // to it as they are created. Each call adds another canvas to the same world and returns the
    // new one, so a looping test looks at its own canvas.
    engine::GameObject& canvas(float dpi, bool scaler = true) {
        e.screen().setSize(576, 1024);
        e.screen().setDpi(dpi);
        e.screen().setSafeArea({0, 32, 576, 960});
        nlohmann::json fit = {{"type", "AspectRatioController"}};
        // Leaving the field out of the template is how a test gets a controller without a canvas
        // to adjust.
        if (scaler) fit["canvasScaler"] = "";
        const nlohmann::json root = {
            {"name", "Canvas"},
            {"components",
             {{{"type", "Canvas"}, {"referenceResolution", {1080, 1920}}},
              fit,
              {{"type", "CanvasScalerEx"}}}},
            {"children",
             {{{"name", "Safe"},
               {"components", {{{"type", "RectTransform"}}, {{"type", "UIAdaptScreenSafeArea"}}}}}}}};
        const engine::Template t("test/Canvas", nlohmann::json::array({root}));
        return *e.instantiate(t);
    }
    engine::Engine e;
};

// Checks the two components in sequence. At 132 dpi the controller widens the reference to 1500,
// and the scaler then matches width, since 576/1024 is below 1500/1920. Had the scaler still seen
// 1080, the ratios would be equal and the match 1, as in the case without a density.
TEST_F(ScreenFitCanvas, TheReferenceWidthAndTheMatchFollowTheScreen) {
    struct Case {
        const char* name;
        float dpi;
        float width;
        float match;
    };
    const Case cases[] = {{"an 8.9-inch tablet", 132, 1500, 0}, {"no density", -1, 1080, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::log::LogCapture log;
        const auto& fitted = *canvas(c.dpi).getComponent<engine::Canvas>();
        EXPECT_EQ(fitted.referenceResolution().x, c.width);
        EXPECT_EQ(fitted.referenceResolution().y, 1920);
        EXPECT_EQ(fitted.matchWidthOrHeight(), c.match);
    }
}

// 132 dpi makes this screen a tablet, so a working controller would set the width to 1500. A width
// still at 1080 therefore shows that the controller left the canvas alone.
TEST_F(ScreenFitCanvas, WithoutItsCanvasTheControllerSaysSoAndChangesNothing) {
    const engine::log::LogCapture log;
    const auto& fitted = *canvas(132, false).getComponent<engine::Canvas>();
    EXPECT_TRUE(log.contains(engine::log::Level::Error,
                             "Canvas scaler reference isn't assigned, please do so in editor"));
    EXPECT_EQ(fitted.referenceResolution().x, 1080);
}

// The safe area starts at 32 and ends at 32+960 = 992 of 1024 pixels. A sizeDelta of 0 adds no
// width beyond the anchors, so the panel is exactly as wide as they say.
TEST_F(ScreenFitCanvas, TheSafePanelStretchesOverTheSafeArea) {
    const auto* rect =
        canvas(-1).transform().find("Safe")->gameObject().getComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->anchorMin().y, 32.0f / 1024, 1e-6f);
    EXPECT_NEAR(rect->anchorMax().y, 992.0f / 1024, 1e-6f);
    EXPECT_EQ(rect->anchorMin().x, 0);
    EXPECT_EQ(rect->anchorMax().x, 1);
    EXPECT_EQ(rect->sizeDelta().x, 0);
}

} // namespace
} // namespace game
