/*
 * Tests the way from finding a font file, through the glyph cache, to drawn text on a software
 * target. FontLocator picks the face, SdlGlyphCache turns its characters into textures and
 * SdlTextDrawer places them in the item's box. The tests need real fonts installed on the machine.
 */
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlGlyphCache.h"
#include "platform/sdl/SdlTextDrawer.h"

#include "SdlTestSupport.h"
#include "engine/log/LogCapture.h"

using namespace platform;

namespace {

// Members are built in order and destroyed in reverse, so font support is on before the target
// exists and outlasts it.
struct FontFixture : ::testing::Test {
    sdltest::FontsOn fonts;
    sdltest::SoftwareTarget target{300, 100};
};

} // namespace

TEST_F(FontFixture, FontconfigFindsAFaceThatCoversChinese) {
    const auto face = FontLocator::find();
    ASSERT_TRUE(face);
    bool chinese = false;
    FontLocator::match(std::string(FontLocator::kPreferredFamily) + ":lang=zh-cn", chinese);
    EXPECT_TRUE(chinese);
    // The expected face has wqy in its file name, so the result depends on the fonts installed.
    EXPECT_NE(face->file.string().find("wqy"), std::string::npos) << face->file;
}

TEST_F(FontFixture, AConfiguredFileWinsAndAMissingOneFallsBack) {
    const auto any = FontLocator::find();
    ASSERT_TRUE(any);
    EXPECT_EQ(FontLocator::find(any->file)->file, any->file);
    engine::log::LogCapture capture;
    const auto fallback = FontLocator::find("/no/such/font.ttf");
    ASSERT_TRUE(fallback);
    // A missing file gives the same face as no setting at all, plus a log line.
    EXPECT_EQ(fallback->file, any->file);
    EXPECT_FALSE(capture.lines().empty());
}

TEST_F(FontFixture, GlyphsAreMadeOncePerSizeAndCodePoint) {
    SdlGlyphCache glyphs(target.renderer(), FontLocator::find());
    ASSERT_TRUE(glyphs.ok());
    const auto& zhong = glyphs.glyph(32, U'中');
    EXPECT_NE(zhong.texture, nullptr);
    EXPECT_GT(zhong.advance, 20);
    // Equal addresses show that the cached entry was reused and not made again.
    EXPECT_EQ(&glyphs.glyph(32, U'中'), &zhong);
    EXPECT_NE(&glyphs.glyph(33, U'中'), &zhong);
    const auto& space = glyphs.glyph(32, U' ');
    // A space has nothing to draw, but its advance still moves the text on.
    EXPECT_EQ(space.texture, nullptr);
    EXPECT_GT(space.advance, 0);
    // The character at 32, the same at 33, and the space; repeated requests add nothing.
    EXPECT_EQ(glyphs.glyphCount(), 3u);
    EXPECT_EQ(&glyphs.glyph(9000, U'中'),
              &glyphs.glyph(SdlGlyphCache::kMaxPixels, U'中')); // sizes are clamped
}

TEST_F(FontFixture, WithoutAFontTextsAreSkipped) {
    SdlGlyphCache glyphs(target.renderer(), std::nullopt);
    EXPECT_FALSE(glyphs.ok());
    EXPECT_EQ(glyphs.glyph(20, U'A').texture, nullptr);
    SdlTextDrawer drawer(target.renderer(), glyphs);
    const std::string text = "A";
    engine::DrawItem item;
    item.kind = engine::DrawKind::Text;
    item.text = &text;
    item.fontPixels = 20;
    item.size = {100, 40};
    // Drawing without a font has no result to compare; the test passes if the call returns.
    drawer.draw(item, 100);
    SUCCEED();
}

TEST_F(FontFixture, TextIsTintedAndAlignedInItsBox) {
    SdlGlyphCache glyphs(target.renderer(), FontLocator::find());
    SdlTextDrawer drawer(target.renderer(), glyphs);
    const std::string text = "■■";
    engine::DrawItem item;
    item.kind = engine::DrawKind::Text;
    item.text = &text;
    item.fontPixels = 40;
    item.center = {150, 50};
    item.size = {300, 100};
    item.color = {1, 0, 0, 1};
    // Two squares of 40 pixels take about 80 of the 300 even at full width, so right-aligned text
    // stays clear of the left half.
    item.alignment = {1, 0.5f}; // right, middle
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target.renderer());
    drawer.draw(item, 100);
    int left = 0, right = 0, red = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) {
            const auto c = target.at(x, y);
            if (c.r > 128) (x < 150 ? left : right)++;
            if (c.r > 128 && c.g < 60 && c.b < 60) ++red;
        }
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 400);
    // Untinted white glyphs would count as bright but not as red, and so fail here.
    EXPECT_GT(red, right / 2);
}
