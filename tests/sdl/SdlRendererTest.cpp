/*
 * Draws into a memory surface through SdlRenderer and reads single pixels back. The tests put a
 * camera, sprites or a whole scene into an engine, wrap a SoftwareTarget in a renderer and render.
 * The locals are declared in that order, so the SdlRenderer is destroyed before the SDL renderer
 * and the assets it was given. Colours are compared with a tolerance, not for equality.
 */
#include "platform/sdl/SdlRenderer.h"

#include "SdlTestSupport.h"
#include "driver/ScreenshotCheck.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "platform/sdl/FontLocator.h"

#include <SDL_image.h>

using namespace engine;
using platform::SdlRenderer;

namespace {

struct RendererFixture : ::testing::Test {
    sdltest::FontsOn fonts;
    testsupport::ScratchDirectory scratch;
};

// The background fills the view wherever nothing is drawn, so each test picks a colour it can tell
// from its sprites or from the black bars.
GameObject& camera(Engine& e, Color background) {
    GameObject& o = e.world().createObject("Camera");
    o.setTag("MainCamera");
    o.addComponent<Camera>().setBackgroundColor(background);
    return o;
}

// One id serves as both the object's name and its sprite. The component is returned so that a
// caller can tint it.
SpriteRenderer& sprite(Engine& e, const std::string& id, Vec3 at) {
    GameObject& o = e.world().createObject(id);
    o.transform().setPosition(at);
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite({id});
    return r;
}

} // namespace

TEST_F(RendererFixture, TheRenderTestSceneLooksAsExpected) {
    Engine e(sdltest::assetsConfig());
    sdltest::registerAll(e);
    TemplateInstantiator(e).instantiateScene(*e.assets().findTemplate("scenes/test/RenderTest"));
    sdltest::SoftwareTarget target(540, 960);
    SdlRenderer renderer(target.renderer(), e.assets(), platform::FontLocator::find(), false);
    e.setRenderer(&renderer);
    e.frame(1.0f / 120);
    const auto shot = scratch / "frame.png";
    // Requested between two frames, so the second frame is the one captured.
    renderer.requestScreenshot(shot);
    e.frame(1.0f / 120);
    EXPECT_TRUE(renderer.screenshotTaken());
    EXPECT_EQ(ScreenshotCheck::run(shot), std::vector<std::string>{});
    // The engine outlives the renderer, which is declared later, so its pointer is cleared before
    // the renderer goes.
    e.setRenderer(nullptr);
}

TEST_F(RendererFixture, TheViewIsLetterboxedInAWideOutput) {
    Engine e(sdltest::assetsConfig());
    sdltest::registerAll(e);
    camera(e, {0, 1, 0, 1});
    sdltest::SoftwareTarget target(1000, 960);
    SdlRenderer renderer(target.renderer(), e.assets(), std::nullopt, false);
    // The 540 x 960 view fits the height, which leaves (1000 - 540) / 2 = 230 columns on each
    // side. The view covers x 230 to 769, so 100 and 900 below fall in the bars.
    EXPECT_EQ(renderer.viewport().x, 230);
    e.screen().setSize(540, 960);
    renderer.render(e);
    EXPECT_TRUE(sdltest::near(target.at(100, 480), {0, 0, 0}));
    EXPECT_TRUE(sdltest::near(target.at(500, 480), {0, 255, 0}));
    EXPECT_TRUE(sdltest::near(target.at(900, 480), {0, 0, 0}));
}

TEST_F(RendererFixture, BrokenAndMissingSpritesAreLoggedOnceAndSkipped) {
    std::filesystem::create_directories(scratch / "art");
    testsupport::ScratchDirectory::write(scratch / "art/broken.svg", std::string("\x89\x01garbage", 9));
    testsupport::ScratchDirectory::write(scratch / "art/empty.png", "");
    Engine e(sdltest::assetsConfig(scratch.path()));
    sdltest::registerAll(e);
    camera(e, {0, 0, 1, 1});
    for (const char* id : {"broken", "empty", "missing"})
        sprite(e, id, {});
    sdltest::SoftwareTarget target(540, 960);
    SdlRenderer renderer(target.renderer(), e.assets(), std::nullopt, false);
    // Capturing starts after the setup, so the count covers the render calls. Logging on every
    // frame would give 3 x 3 = 9 errors.
    log::LogCapture capture;
    for (int i = 0; i < 3; ++i)
        renderer.render(e);
    std::size_t errors = 0;
    for (const auto& l : capture.lines())
        errors += l.level == log::Level::Error;
    EXPECT_EQ(errors, 3u); // one line each, not one per frame
    EXPECT_TRUE(sdltest::near(target.at(270, 480), {0, 0, 255}));
}

TEST_F(RendererFixture, PngSpritesAreDrawnAtTheirSizeAndTinted) {
    std::filesystem::create_directories(scratch / "art");
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(white, (scratch / "art/block.png").string().c_str()), 0);
    SDL_FreeSurface(white);
    Engine e(sdltest::assetsConfig(scratch.path()));
    sdltest::registerAll(e);
    camera(e, {0, 0, 0, 1});
    sprite(e, "block", {0, 0}).setColor({1, 0, 0, 1}); // 1 x 0.5 units: 80 x 40 pixels
    sdltest::SoftwareTarget target(540, 960);
    SdlRenderer renderer(target.renderer(), e.assets(), std::nullopt, false);
    renderer.render(e);
    EXPECT_TRUE(sdltest::near(target.at(270, 480), {255, 0, 0}));
    // The block is centred on (270, 480) and covers x 230 to 310 and y 460 to 500. This point is
    // just inside its top left corner; the next two are 4 pixels outside its left and top edges.
    EXPECT_TRUE(sdltest::near(target.at(232, 462), {255, 0, 0}));
    EXPECT_TRUE(sdltest::near(target.at(226, 480), {0, 0, 0}));
    EXPECT_TRUE(sdltest::near(target.at(270, 456), {0, 0, 0}));
}
