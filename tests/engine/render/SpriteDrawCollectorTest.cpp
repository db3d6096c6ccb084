/*
 * Checks how the sprites of a world become a draw list: which are left out, in what order the rest
 * come, and their place, size and flips in view pixels. The fixture sets up a main camera at the
 * origin, and each collection replaces the contents of one shared list. At the default camera size
 * a unit is 80 pixels, so the egg sprite used throughout measures 40 by 48.
 */
#include "engine/render/SpriteDrawCollector.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiTestSupport.h"

#include <cmath>

using namespace engine;

namespace {

struct CollectFixture : uitest::UiFixture {
    DrawList list;
    SpriteDrawCollector collector;

    CollectFixture() {
        GameObject& cam = world.createObject("Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>().setBackgroundColor({0.1f, 0.2f, 0.3f, 1});
    }
    SpriteRenderer& sprite(const char* name, Vec3 at, int layer = 0, int order = 0) {
        GameObject& o = world.createObject(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSprite({"eggs/egg"});
        r.setSortingLayer(layer);
        r.setSortingOrder(order);
        return r;
    }
    // Collects, then turns items back into object names by comparing the address of the sprite id,
    // not its text, because all the sprites share the same id text. An item thus points into its
    // renderer, which must outlive the use of the list.
    std::vector<std::string> drawn() {
        collector.collect(engine, list);
        std::vector<std::string> names;
        for (const DrawItem& i : list.items())
            for (auto* r : world.findObjectsOfType<SpriteRenderer>())
                if (&r->sprite().id == i.sprite) names.push_back(r->gameObject().name());
        return names;
    }
};

} // namespace

TEST_F(CollectFixture, OrderIsLayerThenOrderThenDepthThenAge) {
    // Each name tells which rule decides: layer 1 comes last despite order -5, order 2 beats any
    // depth, and z 3 is drawn before z -1. Old and young tie on everything but age.
    sprite("front-layer", {}, 1, -5);
    sprite("order-2", {}, 0, 2);
    sprite("near", {0, 0, -1});
    sprite("far", {0, 0, 3});
    sprite("old", {});
    sprite("young", {});
    EXPECT_EQ(drawn(), (std::vector<std::string>{"far", "old", "young", "near", "order-2", "front-layer"}));
    EXPECT_EQ(list.background(), (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(CollectFixture, HiddenTransparentSpritelessAndOffScreenSpritesAreLeftOut) {
    sprite("shown", {});
    sprite("hidden", {}).setVisible(false);
    sprite("clear", {}).setColor({1, 1, 1, 0});
    sprite("none", {}).setSprite({});
    sprite("missing", {}).setSprite({"eggs/does_not_exist"});
    sprite("inactive", {}).gameObject().setActive(false);
    // The view ends at y = 6 and the egg reaches 0.3 down from its centre: 6.31 - 0.3 = 6.01 is
    // outside, 6.29 - 0.3 = 5.99 just inside.
    sprite("above", {0, 6.31f});
    sprite("edge", {0, 6.29f}); // its lower edge still shows
    EXPECT_EQ(drawn(), (std::vector<std::string>{"shown", "edge"}));
}

TEST_F(CollectFixture, ItemsAreInViewPixelsWithFlipsFromNegativeScale) {
    SpriteRenderer& r = sprite("egg", {1, -2});
    // The sign of the scale becomes a flip and its magnitude a size, so the width is 40 * 2 = 80
    // and never negative.
    r.transform().setLocalScale({-2, 1, 1});
    r.transform().setLocalEulerAngles({0, 0, 30});
    r.setColor({1, 0, 0, 0.5f});
    drawn();
    ASSERT_EQ(list.items().size(), 1u);
    const DrawItem& i = list.items()[0];
    EXPECT_EQ(i.kind, DrawKind::Sprite);
    // From the view centre (270, 480): 270 + 1 * 80 = 350 and 480 - 2 * 80 = 320.
    EXPECT_FLOAT_EQ(i.center.x, 350);
    EXPECT_FLOAT_EQ(i.center.y, 320);
    EXPECT_FLOAT_EQ(i.size.x, 80);
    EXPECT_FLOAT_EQ(i.size.y, 48);
    EXPECT_NEAR(i.angle, 30, 1e-3);
    EXPECT_TRUE(i.flipX);
    EXPECT_FALSE(i.flipY);
    EXPECT_EQ(i.color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(CollectFixture, WithoutACameraTheWorldIsNotDrawn) {
    world.find("Camera")->setActive(false);
    sprite("egg", {});
    EXPECT_TRUE(drawn().empty());
    // The background falls back to opaque black as well, not to the colour of the inactive camera.
    EXPECT_EQ(list.background(), (Color{0, 0, 0, 1}));
}

// A turn about the vertical axis narrows the sprite with the cosine and shows its back past 90
// degrees, in 32 width steps; a mirrored sprite turns the other way round.
TEST_F(CollectFixture, ATurnAboutTheVerticalAxisNarrowsTheSpriteAndShowsItsBack) {
    struct Case {
        float y;
        bool flipped;
        float width;
        bool flipX;
    };
    // At 60 degrees the cosine 0.5 gives 16 of 32 steps, or 20 pixels. At 89 degrees 0.56 of a
    // step rounds to 1, or 1.25 pixels. At 10 degrees 31.5 steps round up to the full 40. 420
    // equals 60 after a whole turn, and at 120 a mirrored sprite's two flips cancel out.
    const Case cases[] = {
        {0, false, 40, false},
        {60, false, 20, false},
        {89, false, 1.25f, false},
        {120, false, 20, true},
        {180, false, 40, true},
        {300, false, 20, false},
        {420, false, 20, false},
        {-60, false, 20, false},
        {10, false, 40 * std::round(std::cos(10 * 3.14159265f / 180) * 32) / 32, false},
        {120, true, 20, false},
        {0, true, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << (c.flipped ? " mirrored" : ""));
        // Removes the previous row's sprite at once, since the checks below expect exactly one
        // item.
        for (auto* r : world.findObjectsOfType<SpriteRenderer>())
            world.destroyImmediate(r->gameObject());
        SpriteRenderer& r = sprite("egg", {});
        r.setFlipX(c.flipped);
        r.transform().setLocalEulerAngles({0, c.y, 0});
        drawn();
        ASSERT_EQ(list.items().size(), 1u);
        EXPECT_NEAR(list.items()[0].size.x, c.width, 1e-3);
        EXPECT_FLOAT_EQ(list.items()[0].size.y, 48);
        EXPECT_EQ(list.items()[0].flipX, c.flipX);
        // The turn shows up in the width alone and must not leak into the rotation within the
        // screen plane.
        EXPECT_NEAR(list.items()[0].angle, 0, 1e-3);
    }
}
