/*
 * Checks where RectTransform puts an element on a canvas whose units are view pixels, and how the
 * layout and the plain Transform keep in step. Most tests build elements from small JSON snippets,
 * map the local rectangle through the transform and compare it with pixels worked out by hand. The
 * last two go the other way: they move the transform, or give a position in the scene, and read
 * the anchored position back.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTestSupport.h"

#include <spdlog/fmt/fmt.h>

using namespace engine;

namespace {

struct RectFixture : uitest::UiFixture {
    // A canvas matching 540 x 960 at scale 1, so canvas units are view pixels.
    RectFixture() {
        scene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas",
                  "referenceResolution": [540, 960]}]}]})");
    }
    // Adds a uniquely named object under `parent` and sets the fields given; the others keep the
    // component's defaults. Each value must be an array of two numbers, and a key not matched
    // below is silently ignored.
    RectTransform& element(const std::string& fields, const std::string& parent = "Canvas") {
        GameObject& o = world.createObject(fmt::format("E{}", count_++));
        o.transform().setParent(&find(parent).transform(), false);
        auto& r = o.addComponent<RectTransform>();
        auto j = nlohmann::json::parse(fields);
        for (auto& [k, v] : j.items()) {
            const Vec2 x{v[0].get<float>(), v[1].get<float>()};
            if (k == "anchorMin") r.setAnchorMin(x);
            if (k == "anchorMax") r.setAnchorMax(x);
            if (k == "anchoredPosition") r.setAnchoredPosition(x);
            if (k == "sizeDelta") r.setSizeDelta(x);
            if (k == "pivot") r.setPivot(x);
        }
        return r;
    }
    // The element's rectangle in view pixels: left, bottom, width, height.
    static Rect onScreen(const RectTransform& r) {
        // Two opposite corners are enough as long as the element is not rotated.
        const Rect local = r.rect();
        const Vec3 lo = r.transform().transformPoint({local.x, local.y, 0});
        const Vec3 hi = r.transform().transformPoint({local.x + local.width, local.y + local.height, 0});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

private:
    int count_ = 0;
};

void expectRect(const Rect& r, Rect e, const std::string& what) {
    EXPECT_NEAR(r.x, e.x, 1e-3) << what;
    EXPECT_NEAR(r.y, e.y, 1e-3) << what;
    EXPECT_NEAR(r.width, e.width, 1e-3) << what;
    EXPECT_NEAR(r.height, e.height, 1e-3) << what;
}

} // namespace

TEST_F(RectFixture, AnchorsPivotPositionAndSizeDeltaPlaceTheRectangle) {
    struct Case {
        const char* fields;
        Rect screen;
    };
    // The last row, traced: the anchors span 135 to 405 of 540, so the width is 270 - 20 = 250;
    // the centre is 270 + 5 = 275, which puts the left edge at 150. Vertically both anchors sit at
    // 480, so sizeDelta is the whole height and the bottom is 480 - 30 = 450.
    const Case cases[] = {
        {R"({})", {220, 430, 100, 100}}, // defaults: centred 100 x 100
        {R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})", {0, 0, 540, 960}},
        {R"({"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 200]})",
         {0, 0, 540, 200}},
        {R"({"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -20],
            "sizeDelta": [50, 40]})",
         {480, 900, 50, 40}},
        {R"({"anchorMin": [0.25, 0.5], "anchorMax": [0.75, 0.5], "sizeDelta": [-20, 60],
            "anchoredPosition": [5, 0]})",
         {150, 450, 250, 60}},
    };
    for (const Case& c : cases)
        expectRect(onScreen(element(c.fields)), c.screen, c.fields);
}

TEST_F(RectFixture, ChildrenFollowTheirParentsRectangle) {
    RectTransform& panel = element(R"({"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                       "sizeDelta": [200, 100], "anchoredPosition": [10, 10]})");
    // Stretched over the panel and 20 smaller each way, so a margin of 10 is left on every side:
    // left is 10 + 10 = 20, width 200 - 20 = 180.
    RectTransform& child = element(R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]})",
                                   "Canvas/" + panel.gameObject().name());
    expectRect(onScreen(child), {20, 20, 180, 80}, "inside the panel");
    panel.setSizeDelta({400, 100});
    // The child is laid out again before it is read, as the change was made on the panel.
    child.apply();
    expectRect(onScreen(child), {20, 20, 380, 80}, "after the panel grew");
}

TEST_F(RectFixture, ASafeAreaPanelCoversExactlyTheSafeArea) {
    // Anchors as fractions of the screen, as the safe-area fitting computes them.
    const Rect safe{0, 60, 540, 840};
    // With a zero sizeDelta the rectangle is just the span between the anchors: vertically 60 /
    // 960 = 0.0625 to 900 / 960 = 0.9375.
    RectTransform& r = element(R"({"sizeDelta": [0, 0]})");
    r.setAnchorMin({safe.x / 540, safe.y / 960});
    r.setAnchorMax({(safe.x + safe.width) / 540, (safe.y + safe.height) / 960});
    expectRect(onScreen(r), safe, "safe area");
}

TEST_F(RectFixture, MovesThroughTheTransformAreTakenIntoTheAnchoredPosition) {
    RectTransform& r = element(R"({"anchoredPosition": [10, 0]})");
    r.transform().setPosition({300, 500, 0}); // a tween moving the icon in view pixels
    // The anchors are at the canvas centre, (270, 480), so the new position reads as (30, 20)
    // after apply(). The setter further down moves the transform at once, with no apply().
    r.apply();
    EXPECT_EQ(r.anchoredPosition(), (Vec2{30, 20}));
    EXPECT_EQ(r.transform().position(), (Vec3{300, 500, 0}));
    r.setAnchoredPosition({0, 0});
    EXPECT_EQ(r.transform().position(), (Vec3{270, 480, 0}));
}

TEST_F(RectFixture, APositionGivenAtCreationOffsetsTheLayout) {
    // Named C2 because the fixture's own Canvas is still in the world. The object's position is
    // added to the anchored one: (0, 50) + (10, 0).
    scene(
        R"({"objects": [{"name": "C2", "components": [{"type": "Canvas", "referenceResolution": [540, 960]}],
              "children": [{"name": "Icon", "position": [0, 50, 0],
                            "components": [{"type": "RectTransform", "anchoredPosition": [10, 0]}]}]}]})");
    auto& r = *find("C2/Icon").getComponent<RectTransform>();
    EXPECT_EQ(r.anchoredPosition(), (Vec2{10, 50}));
    EXPECT_EQ(r.transform().localPosition(), (Vec3{10, 50, 0}));
}
