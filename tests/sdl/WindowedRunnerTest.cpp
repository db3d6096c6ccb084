/*
 * Runs the real window loop on an engine and checks what it leaves behind: the order of lifecycle
 * hooks, the screen's values, the frame count, the saved picture and the return code. One test
 * ends its run with a quit event sent by a component, the other by a frame limit.
 */
#include "platform/sdl/WindowedRunner.h"

#include "SdlTestSupport.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

#include <SDL_image.h>

using namespace engine;

namespace {

// Sends window events from inside the frame loop and records the lifecycle hooks.
class LifecycleProbe : public Component {
public:
    // Has to be set before the run, since the hooks write through it without a check.
    std::vector<std::string>* log = nullptr;
    int frames = 0;
    void onUpdate() override {
        ++frames;
        // The events are queued during an update and three frames apart, so the loop can handle
        // each before the next is sent.
        if (frames == 3) push(SDL_WINDOWEVENT_FOCUS_LOST);
        if (frames == 6) push(SDL_WINDOWEVENT_FOCUS_GAINED);
        if (frames == 9) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    void onApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { log->push_back("quit"); }
    void onDestroy() override { log->push_back("destroy"); }

private:
    static void push(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        // SDL copies the event into its queue, so a local is enough.
        SDL_PushEvent(&e);
    }
};

} // namespace

TEST(WindowedRunner, LifecycleHooksFollowTheWindow) {
    // Declared before the engine, so it is still alive for hooks that run while the engine is
    // destroyed.
    std::vector<std::string> log;
    Engine e(sdltest::assetsConfig());
    sdltest::registerAll(e);
    auto& probe = e.world().createObject("Probe").addComponent<LifecycleProbe>();
    probe.log = &log;
    platform::WindowOptions options;
    options.frames = 100; // a safety net: the probe closes the window at frame 9
    // Leaves 60 pixels free at the top and 960 - 60 - 840 = 60 at the bottom.
    options.safeArea = engine::Rect{0, 60, 540, 840};
    EXPECT_EQ(platform::runWindowed(e, options), 0);
    // "destroy" is already in the list here, so the run itself takes the objects down, after the
    // quit hook.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "quit", "destroy"}));
    EXPECT_EQ(e.screen().width(), 540);
    EXPECT_EQ(e.screen().height(), 960);
    EXPECT_FLOAT_EQ(e.screen().safeArea().y, 60);
    EXPECT_GT(e.screen().dpi(), 0);
}

TEST(WindowedRunner, AScreenshotRunStopsAfterItsFrames) {
    testsupport::ScratchDirectory dir;
    Engine e(sdltest::assetsConfig());
    sdltest::registerAll(e);
    GameObject& cam = e.world().createObject("Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>().setBackgroundColor({1, 0, 0, 1});
    platform::WindowOptions options;
    options.width = 270;
    options.height = 480;
    options.frames = 5;
    options.screenshot = dir / "shot.png";
    EXPECT_EQ(platform::runWindowed(e, options), 0);
    EXPECT_EQ(e.time().frameCount(), 5);
    SDL_Surface* shot = IMG_Load(options.screenshot.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 270);
    EXPECT_EQ(shot->h, 480);
    SDL_FreeSurface(shot);
    // The folder does not exist, so the picture cannot be saved and the run has to report 1. The
    // other options stay as they were.
    options.screenshot = "/no/such/dir/shot.png";
    Engine other(sdltest::assetsConfig());
    EXPECT_EQ(platform::runWindowed(other, options), 1);
}
