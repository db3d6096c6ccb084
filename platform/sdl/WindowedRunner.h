#pragma once
// The desktop game loop: opens the window, feeds input and screen facts to the engine,
// runs frames paced to the target frame rate until the window closes (or the frame
// count or screenshot is done), then runs the quit and destroy hooks.
#include "platform/sdl/WindowOptions.h"

namespace engine {
class Engine;
class KeyboardControls;
} // namespace engine

namespace platform {

class SdlRenderer;
class SdlWindow;

class WindowedRunner {
public:
    WindowedRunner(engine::Engine& engine, WindowOptions options)
        : engine_(engine), options_(std::move(options)) {}

    // 0 on a normal end; 1 when the window cannot open or the screenshot fails.
    int run();

private:
    engine::KeyboardControls& keyboardControls();
    void updateScreen(const SdlWindow& window);
    float reportedDpi(const SdlWindow& window) const;
    bool loop(SdlWindow& window, SdlRenderer& renderer);

    engine::Engine& engine_;
    engine::Rect firstView_{}; // the view when the window opened: the safe area's frame
    WindowOptions options_;
};

// Runs the engine in a desktop window.
int runWindowed(engine::Engine& engine, const WindowOptions& options);

} // namespace platform
