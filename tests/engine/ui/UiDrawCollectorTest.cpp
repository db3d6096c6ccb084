/*
 * Checks the list of draw items made from a small scene with one world sprite and one canvas:
 * which objects get an item, in what order, and with what pixel geometry and colour. The canvas
 * runs at half scale, so lengths in canvas units come out halved. Tests change components and
 * compose again, then look items up by their place in the order.
 */
#include "engine/ui/UiDrawCollector.h"

#include "engine/ui/Button.h"
#include "engine/ui/FrameComposer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Canvas at scale 0.5 (reference 1080 x 1920 on 540 x 960).
const char* kScene = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
  {"name": "Egg", "components": [{"type": "SpriteRenderer", "sprite": "eggs/egg"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1080, 1920]}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
       "pivot": [0.5, 0], "sizeDelta": [0, 200]}, {"type": "Image", "color": "#ff000080"}], "children": [
      {"name": "Icon", "components": [{"type": "RectTransform", "sizeDelta": [300, 100]},
         {"type": "Image", "sprite": "eggs/egg", "preserveAspect": true}]},
      {"name": "Score", "components": [{"type": "RectTransform", "sizeDelta": [400, 100]},
         {"type": "Text", "text": "12345", "fontSize": 60, "color": "#ffffff", "alignment": "LowerRight"}]}]},
    {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "ui/button_play"},
       {"type": "Button", "pressedColor": [0.5, 0.5, 0.5, 1]}]},
    {"name": "Ghost", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [1, 1, 1, 0]}]},
    {"name": "Loose", "components": [{"type": "Image"}]},
    {"name": "Off", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}
  ]}]})";

struct DrawFixture : uitest::UiFixture {
    DrawList list;
    FrameComposer composer;
    DrawFixture() { scene(kScene); }
    // Each call replaces the items of the one before in the shared `list`, so take what you need
    // from a returned reference before composing again.
    const std::vector<DrawItem>& compose() {
        composer.compose(engine, list);
        return list.items();
    }
};

} // namespace

TEST_F(DrawFixture, CanvasesDrawAfterTheWorldInHierarchyOrder) {
    const auto& items = compose();
    // An assertion that stops the test, because the lines below index up to 4. Ghost is left out
    // for its zero alpha, Loose for lacking a RectTransform, Off for being inactive.
    ASSERT_EQ(items.size(), 5u); // egg, panel, icon, score, play: no ghost, loose or inactive ones
    EXPECT_EQ(items[0].kind, DrawKind::Sprite);
    EXPECT_EQ(items[1].kind, DrawKind::Rect);
    EXPECT_EQ(items[2].kind, DrawKind::Sprite);
    EXPECT_EQ(items[3].kind, DrawKind::Text);
    EXPECT_EQ(*items[4].sprite, "ui/button_play");
}

TEST_F(DrawFixture, ItemsAreInViewPixels) {
    const auto& items = compose();
    const DrawItem& panel = items[1];
    // The panel is 200 canvas units high at the bottom edge: 100 pixels, so its centre is at 50.
    EXPECT_EQ(panel.center, (Vec2{270, 50}));
    EXPECT_EQ(panel.size, (Vec2{540, 100}));
    EXPECT_FLOAT_EQ(panel.color.a, 128.0f / 255);
    const DrawItem& icon = items[2]; // a 50 x 60 egg kept upright inside 150 x 50
    // The height is the tighter limit: 50 / 60 against 150 / 50. The egg is scaled by 50 / 60 both
    // ways and becomes about 41.7 x 50.
    EXPECT_NEAR(icon.size.x, 50 * 50.0f / 60, 1e-3);
    EXPECT_NEAR(icon.size.y, 50, 1e-3);
    const DrawItem& score = items[3];
    EXPECT_FLOAT_EQ(score.fontPixels, 30);
    EXPECT_EQ(score.alignment, (Vec2{1, 0}));
    EXPECT_EQ(*score.text, "12345");
    EXPECT_EQ(score.size, (Vec2{200, 50}));
}

TEST_F(DrawFixture, PressedButtonsTintTheirImage) {
    // The hook is called directly and no up follows, so the button stays pressed for both
    // compositions.
    find("Canvas/Play").getComponent<Button>()->onPointerDown({});
    const auto& items = compose();
    EXPECT_EQ(items[4].color, (Color{0.5f, 0.5f, 0.5f, 1}));
    find("Canvas/Play").getComponent<Image>()->setColor({1, 0, 0, 1});
    // The pressed colour multiplies the image's own: red (1, 0, 0) times 0.5 gives (0.5, 0, 0).
    EXPECT_EQ(compose()[4].color, (Color{0.5f, 0, 0, 1}));
}

TEST_F(DrawFixture, ScaledAndMirroredElementsKeepTheirCentre) {
    find("Canvas/Play").transform().setLocalScale({-2, 1, 1});
    const DrawItem& play = compose()[4];
    EXPECT_EQ(play.center, (Vec2{270, 480}));
    // The default 100 x 100 element is 50 x 50 pixels, and a scale of -2 doubles the width. The
    // size stays positive; the minus sign shows up as flipX.
    EXPECT_EQ(play.size, (Vec2{100, 50}));
    EXPECT_TRUE(play.flipX);
}
