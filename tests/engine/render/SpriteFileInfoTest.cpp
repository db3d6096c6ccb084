/*
 * Checks how image sizes are read from the start of SVG and PNG data, and how the sprite catalogue
 * applies this to files in an art folder. The parsers take the text itself and return an optional
 * size; the catalogue looks a sprite up by an id without folder or extension and answers a zero
 * size when there is none.
 */
#include "engine/render/SpriteFileInfo.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"
#include "engine/render/SpriteCatalog.h"

#include "engine/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

TEST(SpriteFileInfo, ReadsTheRootElementsSize) {
    struct Case {
        const char* svg;
        float w, h; // 0: no size
    };
    // Units are converted to pixels at 96 per inch, so 72pt and 1in both give 96. A missing height
    // follows the viewBox ratio: 600 * 150 / 300 = 300. Percentages fall back to the viewBox, a
    // commented-out element is skipped, stroke-width must not be taken for width, and an unclosed
    // tag gives no size.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="60" viewBox="0 0 50 60">)", 50, 60},
        {R"(<?xml version="1.0"?><!-- <svg width="1"> --><svg width="10px" height='20px'>)", 10, 20},
        {R"(<svg stroke-width="3" width="72pt" height="1in">)", 96, 96},
        {R"(<svg viewBox="0 0 300 150">)", 300, 150},
        {R"(<svg viewBox="0,0,300,150" width="600">)", 600, 300},
        {R"(<svg width="100%" height="100%" viewBox="0 0 40 30">)", 40, 30},
        {R"(<svg width="100%" height="100%">)", 0, 0},
        {R"(<svgx width="10" height="10">)", 0, 0},
        {R"(<svg width="-5" height="10">)", 0, 0},
        {R"(<svg width="10" height="10")", 0, 0},
        {"not an svg", 0, 0},
    };
    for (const Case& c : cases) {
        const auto size = SpriteFileInfo::parseSvg(c.svg);
        if (c.w == 0) {
            EXPECT_FALSE(size) << c.svg;
            continue;
        }
        ASSERT_TRUE(size) << c.svg;
        EXPECT_FLOAT_EQ(size->x, c.w) << c.svg;
        EXPECT_FLOAT_EQ(size->y, c.h) << c.svg;
    }
}

TEST(SpriteFileInfo, ReadsAPngHeader) {
    // The length is passed because the data contains zero bytes, at which a plain string
    // constructor would stop. The size is big-endian: 0x012c is 300 and 0x40 is 64.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x40", 24);
    ASSERT_TRUE(SpriteFileInfo::parsePng(png));
    EXPECT_EQ(*SpriteFileInfo::parsePng(png), (Vec2{300, 64}));
    // Twenty bytes end right before the height.
    EXPECT_FALSE(SpriteFileInfo::parsePng(png.substr(0, 20)));
    EXPECT_FALSE(SpriteFileInfo::parsePng("GIF89a................."));
}

TEST(SpriteCatalog, SizesComeFromTheArtFolderAndMissingOnesAreLoggedOnce) {
    testsupport::ScratchDirectory dir;
    std::filesystem::create_directories(dir / "art/eggs");
    testsupport::ScratchDirectory::write(dir / "art/eggs/egg.svg", R"(<svg width="50" height="60"></svg>)");
    testsupport::ScratchDirectory::write(dir / "art/eggs/broken.svg", "<svg");
    AssetDatabase assets(dir.path());
    SpriteCatalog catalog(assets);
    EXPECT_EQ(catalog.pixelSize("eggs/egg"), (Vec2{50, 60}));
    // The world size is the pixel size divided by 100.
    EXPECT_EQ(catalog.worldSize("eggs/egg"), (Vec2{0.5f, 0.6f}));
    log::LogCapture capture;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(catalog.pixelSize("eggs/none"), (Vec2{}));
        EXPECT_EQ(catalog.pixelSize("eggs/broken"), (Vec2{}));
    }
    // Two ids were each asked for twice, so two lines mean that a failure is remembered and logged
    // only the first time.
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(catalog.pixelSize(""), (Vec2{}));
}
