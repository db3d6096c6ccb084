/*
 * Sets up a window, a font and a renderer around an existing engine, drives its frames and takes
 * everything down in order. Each frame opens the input frame, delivers window events, then
 * scripted input and the input source's, refreshes the screen size and steps the engine. The
 * renderer is a local of the run that the engine only points to, so the engine must let go of it
 * before the run returns.
 */
#include "platform/sdl/WindowedRunner.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/KeyboardControls.h"
#include "engine/ui/UiComponents.h"
#include "platform/headless/ObjectLocator.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindow.h"

#include <iostream>
#include <memory>

namespace platform {

int runWindowed(engine::Engine& engine, const WindowOptions& options) {
    return WindowedRunner(engine, options).run();
}

// Controls already in the engine are returned as they are, so the hatch button from the options
// counts only when this call creates them. The reference stays good after the move: the pointer
// moves, not the object.
engine::KeyboardControls& WindowedRunner::keyboardControls() {
    // After the pointer system, so the keyboard drag never reaches the controls.
    engine::installUiServices(engine_);
    if (auto* k = engine_.system<engine::KeyboardControls>()) return *k;
    engine::KeyboardControls::Settings settings;
    settings.hatchButton = options_.hatchButton;
    auto keys = std::make_unique<engine::KeyboardControls>(settings);
    engine::KeyboardControls& ref = *keys;
    engine_.addSystem(std::move(keys));
    return ref;
}

// Called once before the loop and again before each engine frame, so the game sees a resize in the
// frame that follows it.
void WindowedRunner::updateScreen(const SdlWindow& window) {
    const ViewMapping m = window.mapping();
    engine::Screen& screen = engine_.screen();
    screen.setSize(static_cast<int>(m.view.width), static_cast<int>(m.view.height));
    if (firstView_.width <= 0) firstView_ = m.view;
    if (!options_.safeArea) return;
    // The safe area keeps its place in the view when the window is resized.
    const float k = m.view.width / firstView_.width;
    // One factor from the widths serves both axes: from a first view 540 wide to one 1080 wide k
    // is 2, and 0,20,540,900 becomes 0,40,1080,1800.
    const engine::Rect& s = *options_.safeArea;
    screen.setSafeArea({s.x * k, s.y * k, s.width * k, s.height * k});
}

// A density in the options wins everywhere. Otherwise Android passes on the window's own figure,
// even one of 0 or less, and other builds give -1 for none.
float WindowedRunner::reportedDpi(const SdlWindow& window) const {
    if (options_.dpi > 0) return options_.dpi;
#ifdef __ANDROID__
    const float dpi = window.dpi();
    if (dpi <= 0)
        engine::log::info("The display does not tell its density; using {0} dpi",
                          engine::Screen::kDefaultDpi);
    return dpi;
#else
    (void)window;
    return -1;
#endif
}

int WindowedRunner::run() {
    // Locals are destroyed in reverse order: the renderer before its window, the window before the
    // session.
    SdlSession session;
    if (!session.ok()) {
        // Said on stderr too: over ssh the log file is the last place anyone looks.
        std::cerr << "Cannot open the display (" << session.error()
                  << "); --headless runs without a window\n";
        return 1;
    }
    auto window = SdlWindow::open(options_, engine_.assets());
    if (!window) {
        std::cerr << "Cannot open the window (see the log)\n";
        return 1;
    }
    std::optional<FontFace> font;
    if (session.fontsReady()) font = FontLocator::find(options_.fontFile);
    SdlRenderer renderer(window->renderer(), engine_.assets(), font);
    engine::installRenderServices(engine_);
    engine_.setRenderer(&renderer);
    engine_.screen().setDpi(reportedDpi(*window));
    updateScreen(*window);
    const bool ok = loop(*window, renderer);
    // Shutdown runs hooks while the renderer is still set and alive; the pointer is cleared after
    // that, before the renderer is destroyed.
    engine_.shutdown();
    engine_.setRenderer(nullptr);
    return ok ? 0 : 1;
}

// False only when the frame count is reached and the screenshot failed; a closed window or a quit
// from the game is a normal end.
bool WindowedRunner::loop(SdlWindow& window, SdlRenderer& renderer) {
    engine::KeyboardControls& keys = keyboardControls();
    SdlEventPump events(engine_.input(), &keys, options_.dev);
    events.setObserver(options_.observer);
    const InputTarget target{engine_.input(),   &keys,
                             options_.dev,      [this](bool p) { engine_.pause(p); },
                             options_.observer, objectLocator(engine_)};
    std::size_t scripted = 0;
    FramePacer pacer;
    const bool fixedSteps = !options_.screenshot.empty();
    long frames = 0;
    while (true) {
        const int fps = engine_.time().targetFrameRate() > 0 ? engine_.time().targetFrameRate()
                                                             : options_.defaultFrameRate;
        engine_.input().beginFrame();
        const SdlEventPump::Result r = events.pump(window.mapping());
        // No value means nothing to deliver. This comes before the quit check, so an observer
        // hears of a pause even in the frame that closes the window.
        if (r.paused)
            target.deliver(
                {frames, *r.paused ? InputEvent::Kind::Pause : InputEvent::Kind::Resume, {}, {}, {}});
        if (r.quit) return true;
        ScriptedInput::feed(options_.input, scripted, frames, target);
        if (options_.inputSource) options_.inputSource(engine_, target);
        updateScreen(window);
        // A screenshot without a frame count is taken of the first frame (last = 1); with neither,
        // 0 means no limit.
        const long last = options_.frames > 0 ? options_.frames : (fixedSteps ? 1 : 0);
        // Requested before the frame is drawn: with last = 3 this happens at frames = 2, so the
        // third frame is the picture.
        if (fixedSteps && frames + 1 == last) renderer.requestScreenshot(options_.screenshot);
        // Screenshots step a fixed time per frame, so the same run gives the same picture;
        // still paced, so parts that wait in real time (the SDK start) keep up.
        const float dt = fixedSteps ? 1.0f / static_cast<float>(fps > 0 ? fps : 120) : pacer.tick();
        engine_.frame(dt);
        ++frames;
        if (engine_.quitRequested()) return true;
        if (last > 0 && frames >= last) {
            if (renderer.screenshotFailed())
                std::cerr << "Cannot write the screenshot " << options_.screenshot.string() << '\n';
            return !renderer.screenshotFailed();
        }
        pacer.wait(fps);
    }
}

} // namespace platform
