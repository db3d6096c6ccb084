#pragma once
// Reads SDL's queued events once per frame and feeds the engine: the mouse (left
// button) and the first finger as the one touch, in game-view pixels (origin
// bottom-left, y up); keys to Input (development keys only with --dev) and every key
// to the keyboard controls; focus, minimising and closing as lifecycle changes.
#include "engine/input/Input.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/sdl/FocusTracker.h"
#include "platform/sdl/ViewMapping.h"

#include <SDL.h>

#include <optional>

namespace engine {
class KeyboardControls;
}

namespace platform {

class SdlEventPump {
public:
    struct Result {
        bool quit = false;
        std::optional<bool> paused; // set when the pause state changed
    };

    SdlEventPump(engine::Input& input, engine::KeyboardControls* keys, bool devKeys)
        : input_(input), target_{input, keys, devKeys, {}, {}, {}} {}

    // Sees every input event as it is delivered (a recorder).
    void setObserver(std::function<void(const InputEvent&)> observer) {
        target_.observer = std::move(observer);
    }

    Result pump(const ViewMapping& view);
    // One event (exposed for tests).
    void handle(const SDL_Event& e, const ViewMapping& view, Result& result);

private:
    void handleWindow(const SDL_WindowEvent& w, Result& result);
    void handleMouse(const SDL_Event& e, const ViewMapping& view);
    void handleFinger(const SDL_TouchFingerEvent& f, const ViewMapping& view);
    void handleKey(const SDL_KeyboardEvent& k);
    static void merge(Result& result, std::optional<bool> paused);

    void deliver(InputEvent::Kind kind, engine::Vec2 at = {}, engine::Key key = engine::Key::Unknown);

    engine::Input& input_;
    InputTarget target_;
    FocusTracker focus_;
    std::optional<SDL_FingerID> finger_;
};

} // namespace platform
