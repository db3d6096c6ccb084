// Cost of drawing a busy frame through SDL's software renderer (the renderer of the
// dummy video driver and of machines without graphics acceleration), at 540 x 960:
// two full-view backgrounds, 298 sprites (a fifth of them rotated, some tinted), and a
// canvas of 40 elements of which 10 are text labels that change every frame.
// Each iteration is one engine frame, drawing included; "ms_per_frame" is the mean.
// Goal: under 4 ms. BM_BusyFrameDrawList is the engine's share: the same frame with
// the draw list built but nothing drawn.
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameComposer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace {

// The row of item i in a grid of `columns` columns.
int row(int i, int columns) {
    // Integer division drops the remainder: with 6 columns, item 5 is in row 0 and item 29 in row
    // 4. Callers convert to float only afterwards, so items of one row share a height.
    return i / columns;
}

// A label whose number changes every frame, as the score and coin counters do.
class Counter : public engine::Component {
public:
    int value = 0;
    // Needs a Text on the same object, since the result is used without a null check. The new
    // value is stored and shown in one step, so no two successive frames have the same text.
    void onUpdate() override {
        gameObject().getComponent<engine::Text>()->setText(std::to_string(value += 7));
    }
};

// Minimum and maximum anchor get the same point, so the anchor box has no extent of its own and
// the element is placed by a single fraction of its parent.
engine::GameObject& uiObject(engine::World& w, engine::Transform& parent, engine::Vec2 anchor,
                             engine::Vec2 size) {
    engine::GameObject& o = w.createObject("ui");
    o.transform().setParent(&parent, false);
    auto& r = o.addComponent<engine::RectTransform>();
    r.setAnchorMin(anchor);
    r.setAnchorMax(anchor);
    r.setSizeDelta(size);
    return o;
}

void buildWorld(engine::Engine& e) {
    engine::World& w = e.world();
    engine::GameObject& cam = w.createObject("Camera");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>();
    for (float y : {-3.0f, 3.0f}) {
        engine::GameObject& bg = w.createObject("bg");
        bg.transform().setPosition({0, y, 5});
        bg.addComponent<engine::SpriteRenderer>().setSprite({"backgrounds/forest_a"});
        bg.transform().setLocalScale({1, 0.5f, 1});
    }
    const std::array<const char*, 8> sprites{
        "eggs/egg",      "pickups/coin",   "hazards/saw", "chicken/default_idle",
        "hazards/acorn", "pickups/pepper", "fx/sparkle",  "hazards/mask"};
    // Together with the two backgrounds this makes 300 sprite renderers.
    for (int i = 0; i < 298; ++i) {
        engine::GameObject& o = w.createObject("s");
        // Rows 0 to 16 are full and row 17 holds the last 9 sprites. The local name hides the
        // function row() inside this loop.
        const int row = i / 17;
        // Columns run from x = -3 to 3 and rows from y = -5.5 to 5.5. Sprite 297 is in column 8 of
        // row 17, which puts it at (0, 5.5).
        o.transform().setPosition({-3.0f + 6.0f * float(i % 17) / 16, -5.5f + 11.0f * float(row) / 17, 0});
        // Multiplication comes first, then the remainder: sprite 30 gets 390 % 360 = 30 degrees.
        // Sprite 0 gets an angle of 0.
        if (i % 5 == 0) o.transform().setLocalEulerAngles({0, 0, float(i * 13 % 360)});
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.setSprite({sprites[std::size_t(i) % sprites.size()]});
        r.setSortingOrder(i % 3);
        if (i % 7 == 0) r.setColor({1, 0.8f, 0.8f, 0.9f});
    }
}

void buildUi(engine::Engine& e) {
    engine::World& w = e.world();
    engine::GameObject& canvas = w.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    const std::array<const char*, 6> icons{"ui/button_pause", "ui/icon_coin", "ui/hud_plate",
                                           "ui/button_hatch", "ui/energy_3",  "ui/icon_star"};
    // Six columns by five rows. The column is divided by 5, so x reaches 0.9, but the row only
    // goes up to 4, so y ends at 0.05 + 0.9 * 4 / 5 = 0.77.
    for (int i = 0; i < 30; ++i) {
        engine::GameObject& o =
            uiObject(w, canvas.transform(),
                     {0.1f + 0.8f * float(i % 6) / 5, 0.05f + 0.9f * float(row(i, 6)) / 5}, {160, 160});
        auto& img = o.addComponent<engine::Image>();
        // Every fifth element, 6 of the 30, has no sprite and is only a translucent colour; the
        // other 24 cycle through the icons.
        if (i % 5 != 4)
            img.setSprite({icons[std::size_t(i) % icons.size()]});
        else
            img.setColor({0, 0, 0, 0.4f}); // a plain dimmer panel
    }
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& o = uiObject(
            w, canvas.transform(), {0.25f + 0.5f * float(i % 2), 0.1f + 0.2f * float(row(i, 2))}, {400, 100});
        auto& t = o.addComponent<engine::Text>();
        t.setFontSize(64);
        t.setColor({1, 1, 1, 1});
        t.setAlignment(engine::TextAlignment::MiddleCenter);
        // Starts 1000 apart, and all labels grow by 7 a frame, so no two show the same number in
        // one frame: after the first update label 3 shows 3007 and label 4 shows 4007.
        o.addComponent<Counter>().value = i * 1000;
    }
}

void BM_BusyFrameSoftware(benchmark::State& state) {
    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    // The renderer draws into the surface's memory and does not own it, so the surface must
    // outlive it; the cleanup at the end keeps that order.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        // The enclosing block ends the lives of the engine and the SdlRenderer before the SDL
        // renderer, the surface and SDL_ttf that they work with are shut down.
        engine::EngineConfig config;
        config.assetsRoot = EGGCLIMB_SOURCE_ASSETS;
        engine::Engine e(config);
        engine::registerRenderComponents(e.types());
        engine::registerUiComponents(e.types());
        engine::installRenderServices(e);
        engine::installUiServices(e);
        e.screen().setSize(540, 960);
        buildWorld(e);
        buildUi(e);
        platform::SdlRenderer renderer(sdl, e.assets(), platform::FontLocator::find(), false);
        e.setRenderer(&renderer);
        // The labels keep counting during these frames, so text that has not been drawn before
        // still comes up in the measured ones.
        for (int i = 0; i < 30; ++i)
            e.frame(1.0f / 120); // rasterise and cache first
        double total = 0;
        long frames = 0;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            e.frame(1.0f / 120);
            // SDL may queue draw commands. Flushing carries them out before the clock is read, so
            // their cost does not slip into the next frame or go unmeasured.
            SDL_RenderFlush(sdl);
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            ++frames;
        }
        state.counters["ms_per_frame"] = total / double(frames);
        state.counters["draw_items"] = double(renderer.lastFrame().items().size());
        // The renderer is declared after the engine and so is destroyed first; clearing the
        // pointer keeps the engine from holding a dead renderer.
        e.setRenderer(nullptr);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    TTF_Quit();
}
BENCHMARK(BM_BusyFrameSoftware)->Unit(benchmark::kMillisecond);

// Sets no renderer and composes the list itself, so neither SDL nor SDL_ttf is started here. There
// are no warm-up frames: first-time work falls into the measured loop.
void BM_BusyFrameDrawList(benchmark::State& state) {
    engine::EngineConfig config;
    config.assetsRoot = EGGCLIMB_SOURCE_ASSETS;
    engine::Engine e(config);
    engine::registerRenderComponents(e.types());
    engine::registerUiComponents(e.types());
    engine::installRenderServices(e);
    engine::installUiServices(e);
    e.screen().setSize(540, 960);
    buildWorld(e);
    buildUi(e);
    engine::FrameComposer composer;
    engine::DrawList list;
    for (auto _ : state) {
        e.frame(1.0f / 120);
        composer.compose(e, list);
        // Makes the list's data count as used, so the compiler cannot drop the work that produced
        // it.
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["draw_items"] = double(list.items().size());
}
BENCHMARK(BM_BusyFrameDrawList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
