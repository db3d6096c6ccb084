/*
 * Checks how a sprite's world box follows from its pixel size and its object's transform, and how
 * scene text and animation reach the renderer's fields. The first two tests build eggs in code
 * through a fixture helper and read the box back with no frame run in between. The other two load
 * objects from scene text, look them up by name or path and compare what their components then
 * hold.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

struct SpriteFixture : uitest::UiFixture {
    // The angle is in degrees about z. The defaults leave an egg whose box reaches 0.25 to either
    // side of its position and 0.3 above and below.
    SpriteRenderer& eggAt(Vec3 p, Vec3 scale = {1, 1, 1}, float angle = 0) {
        GameObject& o = world.createObject("Egg");
        o.transform().setPosition(p);
        o.transform().setLocalScale(scale);
        o.transform().setLocalEulerAngles({0, 0, angle});
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSprite({"eggs/egg"}); // 50 x 60 pixels: 0.5 x 0.6 units
        return r;
    }
};

void expectBounds(const Bounds& b, Vec3 min, Vec3 max) {
    EXPECT_NEAR(b.min().x, min.x, 1e-4);
    EXPECT_NEAR(b.min().y, min.y, 1e-4);
    EXPECT_NEAR(b.max().x, max.x, 1e-4);
    EXPECT_NEAR(b.max().y, max.y, 1e-4);
}

} // namespace

TEST_F(SpriteFixture, BoundsFollowPositionScaleAndRotation) {
    expectBounds(eggAt({1, 2}).bounds(), {0.75f, 1.7f}, {1.25f, 2.3f});
    // A scale of 2 by -1 gives 1 x 0.6 units: the mirrored height must not swap min and max.
    expectBounds(eggAt({0, 0}, {2, -1, 1}).bounds(), {-0.5f, -0.3f}, {0.5f, 0.3f});
    // A quarter turn swaps the half sizes 0.25 and 0.3.
    expectBounds(eggAt({0, 0}, {1, 1, 1}, 90).bounds(), {-0.3f, -0.25f}, {0.3f, 0.25f});
    SpriteRenderer& parented = eggAt({0, 0});
    GameObject& parent = world.createObject("Column");
    parent.transform().setPosition({0, 10});
    parent.transform().setLocalScale({2, 2, 1});
    // Passing false keeps the local values, so the egg at local (0, 0) lands on the parent's (0,
    // 10) at double size, from 10 - 0.6 = 9.4 up to 10.6.
    parented.transform().setParent(&parent.transform(), false);
    expectBounds(parented.bounds(), {-0.5f, 9.4f}, {0.5f, 10.6f});
}

TEST_F(SpriteFixture, HiddenRenderersKeepTheirBoundsAndSpritelessOnesHaveNone) {
    SpriteRenderer& r = eggAt({0, 5});
    r.setVisible(false);
    EXPECT_FALSE(r.isVisible());
    EXPECT_NEAR(r.bounds().max().y, 5.3f, 1e-5);
    r.setSprite({});
    // With no sprite the box shrinks to a point at the object's position.
    EXPECT_EQ(r.bounds().size(), (Vec3{}));
    EXPECT_EQ(r.bounds().center, (Vec3{0, 5, 0}));
}

TEST_F(SpriteFixture, EditorFieldsLoadFromAssets) {
    scene(R"({"objects": [{"name": "Saw", "components": [{"type": "SpriteRenderer", "sprite": "hazards/saw",
              "color": "#ff000080", "sortingLayer": 2, "sortingOrder": -3, "flipX": true, "flipY": true}]}]})");
    const auto& r = *find("Saw").getComponent<SpriteRenderer>();
    EXPECT_EQ(r.sprite().id, "hazards/saw");
    EXPECT_FLOAT_EQ(r.color().a, 128.0f / 255);
    EXPECT_EQ(r.sortingLayer(), 2);
    EXPECT_EQ(r.sortingOrder(), -3);
    EXPECT_TRUE(r.flipX());
    EXPECT_TRUE(r.flipY());
    EXPECT_EQ(r.spriteSize(), (Vec2{1.2f, 1.2f}));
}

TEST_F(SpriteFixture, AnimationClipsDriveColourAndSprite) {
    scene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "ui/icon_coin"}]},
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "1"}]}]},
        {"name": "Coin", "components": [{"type": "SpriteRenderer", "sprite": "pickups/coin"}]}]})");
    for (const char* path : {"Coin", "Canvas/Icon", "Canvas/Label"}) {
        // The visual is listed last in the scene text, after any RectTransform, so the last
        // component is the one to cast.
        Component* c = find(path).components().back().get();
        auto* visual = dynamic_cast<IAnimatedVisual*>(c);
        ASSERT_NE(visual, nullptr) << path;
        visual->setAnimatedColor({1, 1, 1, 0.25f});
        EXPECT_FLOAT_EQ(visual->animatedColor().a, 0.25f) << path;
        visual->setAnimatedSprite("pickups/coin_turn_1");
    }
    EXPECT_EQ(find("Coin").getComponent<SpriteRenderer>()->sprite().id, "pickups/coin_turn_1");
    EXPECT_EQ(find("Canvas/Icon").getComponent<Image>()->sprite().id, "pickups/coin_turn_1");
    EXPECT_FLOAT_EQ(find("Canvas/Label").getComponent<Text>()->color().a, 0.25f);
}
