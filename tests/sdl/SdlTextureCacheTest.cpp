#include "platform/sdl/SdlTextureCache.h"

#include "SdlTestSupport.h"
#include "engine/assets/AssetDatabase.h"

#include <cmath>
#include <set>

using platform::SdlTextureCache;

namespace {

struct CacheFixture : ::testing::Test {
    sdltest::SoftwareTarget target{64, 64};
    engine::AssetDatabase assets{EGGCLIMB_SOURCE_ASSETS};
};

} // namespace

TEST_F(CacheFixture, AnSvgIsRasterisedOnceAtTheSizeItIsDrawn) {
    SdlTextureCache cache(target.renderer(), assets);
    const auto* a = cache.get("eggs/egg", 80, 96); // 50 x 60 drawn at 1.6 x
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 80);
    EXPECT_EQ(a->height, 96);
    cache.endFrame();
    EXPECT_EQ(cache.get("eggs/egg", 80, 96)->texture, a->texture);
    EXPECT_EQ(cache.textureCount(), 1u);
    EXPECT_EQ(cache.bytes(), 80u * 96 * 4);
}

TEST_F(CacheFixture, AStretchedDrawIsRasterisedToCoverBothSides) {
    SdlTextureCache cache(target.renderer(), assets);
    const auto* t = cache.get("ui/button_wide_blue", 420, 320); // 420 x 160 stretched to twice its height
    ASSERT_NE(t, nullptr);
    EXPECT_GE(t->width, 840);
    EXPECT_GE(t->height, 320);
}

TEST_F(CacheFixture, ASpriteThatKeepsResizingUsesSteppedSizes) {
    SdlTextureCache cache(target.renderer(), assets);
    for (int frame = 0; frame < 120; ++frame) { // a pop-in tween from 1 to 120 pixels
        ASSERT_NE(cache.get("ui/tip_bubble", 1 + frame, 1 + frame / 2), nullptr);
        cache.endFrame();
    }
    EXPECT_LT(cache.textureCount(), 40u);
    // Stepped sizes are one of 2^(k/4).
    for (float s : {0.3f, 1.0f, 1.01f, 2.5f}) {
        const float b = SdlTextureCache::bucketScale(s);
        EXPECT_GE(b, s);
        EXPECT_LT(b, s * 1.19f + 1e-4f);
        const float k = std::log2(b) * 4;
        EXPECT_NEAR(k, std::round(k), 1e-3);
    }
}

TEST_F(CacheFixture, OldTexturesGoWhenOverBudget) {
    SdlTextureCache cache(target.renderer(), assets, 200 * 200 * 4);
    cache.get("eggs/egg", 150, 180);
    cache.endFrame();
    cache.get("hazards/saw", 150, 150);
    cache.endFrame();
    EXPECT_EQ(cache.textureCount(), 1u);
    EXPECT_EQ(cache.bytes(), 150u * 150 * 4); // the one in use stays, even over budget
    EXPECT_NE(cache.get("eggs/egg", 150, 180), nullptr); // made again when needed
}

TEST_F(CacheFixture, UnknownSpritesGiveNothing) {
    SdlTextureCache cache(target.renderer(), assets);
    EXPECT_EQ(cache.get("eggs/none", 10, 10), nullptr);
    EXPECT_EQ(cache.get("eggs/none", 10, 10), nullptr);
}
