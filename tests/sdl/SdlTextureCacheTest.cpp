/*
 * Checks which textures SdlTextureCache makes, shares and drops when sprites are asked for at a
 * given size, tint, angle or flip. The tests call get or turned as a draw would, and endFrame
 * where the passing of frames matters. They then compare texture pointers to prove reuse, and the
 * texture count and bytes to prove the cost. The cache is a local in each test, so it is gone
 * before the SDL renderer that its textures belong to.
 */
#include "platform/sdl/SdlTextureCache.h"

#include "SdlTestSupport.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/LogCapture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using platform::SdlTextureCache;

namespace {

// The software renderer keeps each plain texture's pixels too (the source of tinted copies).
constexpr std::size_t kSoftwareCopies = 2;

// A small target is enough, because these tests look at the textures and never at drawn pixels.
struct CacheFixture : ::testing::Test {
    sdltest::SoftwareTarget target{64, 64};
    engine::AssetDatabase assets{EGGCLIMB_SOURCE_ASSETS};
};

} // namespace

TEST_F(CacheFixture, AnSvgIsRasterisedOnceAtTheSizeItIsDrawn) {
    SdlTextureCache cache(target.renderer(), assets);
    EXPECT_TRUE(cache.software());
    const auto* a = cache.get("eggs/egg", 80, 96); // 50 x 60 drawn at 1.6 x
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 80);
    EXPECT_EQ(a->height, 96);
    EXPECT_FALSE(a->opaque);
    cache.endFrame();
    // The same pointer after a frame has ended shows that the texture was kept and not rasterised
    // again.
    EXPECT_EQ(cache.get("eggs/egg", 80, 96)->texture, a->texture);
    EXPECT_EQ(cache.textureCount(), 1u);
    EXPECT_EQ(cache.bytes(), 80u * 96 * 4 * kSoftwareCopies);
}

TEST_F(CacheFixture, StretchedDrawsGetATextureOfExactlyThatSize) {
    SdlTextureCache cache(target.renderer(), assets);
    // Width and height scale by different factors here, 1 and 2, so the picture's own proportions
    // must not decide the texture's size.
    const auto* t = cache.get("ui/button_wide_blue", 420, 320); // 420 x 160 at twice its height
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 420);
    EXPECT_EQ(t->height, 320);
    const auto* bg = cache.get("backgrounds/forest_a", 540, 480);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->height, 480);
    EXPECT_TRUE(bg->opaque); // copied without blending
}

TEST_F(CacheFixture, ASpriteThatKeepsResizingUsesSteppedSizes) {
    SdlTextureCache cache(target.renderer(), assets);
    for (int frame = 0; frame < 120; ++frame) { // a pop-in tween from 1 to 120 pixels
        ASSERT_NE(cache.get("ui/tip_bubble", 1 + frame, 1 + frame / 2), nullptr);
        cache.endFrame();
    }
    // One texture per size would give 120. Growing 120 times spans about log2(120) x 4 = 28 steps,
    // which leaves room under 40.
    EXPECT_LT(cache.textureCount(), 40u);
    for (float s : {0.3f, 1.0f, 1.01f, 2.5f}) { // steps are 2^(k/4)
        const float b = SdlTextureCache::bucketScale(s);
        EXPECT_GE(b, s);
        // Scales round up, so a texture is never smaller than its draw. One step is 2^(1/4), about
        // 1.189: a scale of 1.01 goes up to 1.189, below its limit of 1.202. The small addition
        // absorbs float rounding.
        EXPECT_LT(b, s * 1.19f + 1e-4f);
        const float k = std::log2(b) * 4;
        EXPECT_NEAR(k, std::round(k), 1e-3);
    }
}

TEST_F(CacheFixture, TintsGetCopiesUntilTheyKeepChanging) {
    SdlTextureCache cache(target.renderer(), assets);
    const auto* red = cache.get("eggs/egg", 40, 48, {255, 0, 0, 255});
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->tinted);
    const SDL_Texture* redTexture = red->texture;
    EXPECT_EQ(cache.get("eggs/egg", 40, 48, {255, 0, 0, 255})->texture, redTexture);
    int prepared = 0;
    // The alphas run from 250 down to 70, ten different tints. An entry with tinted false holds
    // the plain picture, so whoever draws it has to apply the colour.
    for (int a = 0; a < 10; ++a) // a fade: new alphas every frame
        prepared += cache.get("eggs/egg", 40, 48, {255, 255, 255, Uint8(250 - a * 20)})->tinted;
    EXPECT_LE(prepared, 3); // the rest are left to colour modulation
    EXPECT_FALSE(cache.get("eggs/egg", 40, 48)->tinted);
}

TEST_F(CacheFixture, TurnedAndMirroredSpritesArePreparedInSteps) {
    SdlTextureCache cache(target.renderer(), assets);
    // A turn this small counts as none, and null tells the caller that there is no turned copy to
    // use.
    EXPECT_EQ(cache.turned("eggs/egg", 40, 48, SdlTextureCache::kWhite, 0.4f, SDL_FLIP_NONE), nullptr);
    const auto* t = cache.turned("eggs/egg", 40, 48, SdlTextureCache::kWhite, 90, SDL_FLIP_NONE);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 48);
    EXPECT_EQ(t->height, 40);
    // 90.7 falls on the same step as 90, and -270 is the same direction as 90, so both share one
    // texture.
    EXPECT_EQ(cache.turned("eggs/egg", 40, 48, SdlTextureCache::kWhite, 90.7f, SDL_FLIP_NONE)->texture,
              t->texture);
    EXPECT_EQ(cache.turned("eggs/egg", 40, 48, SdlTextureCache::kWhite, -270, SDL_FLIP_NONE)->texture,
              t->texture);
    const auto* mirrored = cache.turned("eggs/egg", 40, 48, SdlTextureCache::kWhite, 0, SDL_FLIP_HORIZONTAL);
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(mirrored->width, 40);
    const auto* diagonal = cache.turned("eggs/egg", 40, 48, SdlTextureCache::kWhite, 45, SDL_FLIP_NONE);
    // At 45 degrees the bounding box is (40 + 48) x sqrt(0.5) = 62.2 pixels wide, rounded up to 63
    // so that no corner is cut.
    EXPECT_EQ(diagonal->width, static_cast<int>(std::ceil(88 * std::sqrt(0.5))));
}

TEST_F(CacheFixture, OldTexturesGoWhenOverBudget) {
    // The budget is 160000 bytes. The egg takes 150 x 180 x 4 x 2 = 216000 and the saw 180000, so
    // either alone is over it. The second endFrame drops the egg, which that frame did not use.
    SdlTextureCache cache(target.renderer(), assets, 200 * 200 * 4);
    cache.get("eggs/egg", 150, 180);
    cache.endFrame();
    cache.get("hazards/saw", 150, 150);
    cache.endFrame();
    EXPECT_EQ(cache.textureCount(), 1u);
    EXPECT_EQ(cache.bytes(), 150u * 150 * 4 * kSoftwareCopies); // the one in use stays, even over budget
    EXPECT_NE(cache.get("eggs/egg", 150, 180), nullptr);        // made again when needed
}

TEST_F(CacheFixture, UnknownSpritesGiveNothing) {
    SdlTextureCache cache(target.renderer(), assets);
    EXPECT_EQ(cache.get("eggs/none", 10, 10), nullptr);
    EXPECT_EQ(cache.turned("eggs/none", 10, 10, SdlTextureCache::kWhite, 30, SDL_FLIP_NONE), nullptr);
}

TEST(SdlTextureCacheBlank, AnSvgThatDrawsNothingIsLoggedOnce) {
    namespace fs = std::filesystem;
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the string
    // holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "eggclimb-art-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "art");
    // Cut off mid-element: the size reads, but no shape is left to draw.
    std::ofstream(root / "art" / "cut.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\"><rect wid";
    // The temporary stream above closed at the end of its statement, so the file is complete
    // before anything reads it.
    sdltest::SoftwareTarget target{64, 64};
    engine::AssetDatabase assets{root};
    engine::log::LogCapture capture;
    {
        SdlTextureCache cache(target.renderer(), assets);
        cache.get("cut", 40, 40);
        cache.endFrame();
        // Another size needs another rasterisation, yet the error must not be logged again.
        cache.get("cut", 20, 20);
    }
    std::size_t lines = 0;
    for (const auto& line : capture.lines())
        lines +=
            line.level == engine::log::Level::Error && line.text.find("draws nothing") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    fs::remove_all(root);
}
