/*
 * Drains SDL's event queue and sorts each event into a quit flag, a pause change or an input
 * event. Input goes out through deliver to the target at once, in queue order, while quit and
 * pause changes collect in one Result for the caller to act on. Pause changes come from focus_,
 * which is told about focus, minimising and background separately. finger_ remembers the finger
 * that owns the touch across frames, which keeps mouse and finger from both pressing.
 */
#include "platform/sdl/SdlEventPump.h"

#include "engine/ui/KeyboardControls.h"
#include "platform/sdl/SdlKeyMap.h"

namespace platform {

SdlEventPump::Result SdlEventPump::pump(const ViewMapping& view) {
    Result result;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e, view, result);
    return result;
}

// An empty value leaves the result alone. Pause then resume gives pause, then empty; a further
// pause in the same frame sets pause again, so the caller sees the net change.
void SdlEventPump::merge(Result& result, std::optional<bool> paused) {
    // A pause and a resume within one frame cancel out.
    if (paused) result.paused = result.paused && *result.paused != *paused ? std::nullopt : paused;
}

void SdlEventPump::handle(const SDL_Event& e, const ViewMapping& view, Result& result) {
    switch (e.type) {
    case SDL_QUIT:
        result.quit = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(e.window, result);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        merge(result, focus_.setBackground(true));
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        merge(result, focus_.setBackground(false));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        handleMouse(e, view);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        handleFinger(e.tfinger, view);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(e.key);
        break;
    default:
        break;
    }
}

void SdlEventPump::handleWindow(const SDL_WindowEvent& w, Result& result) {
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys held now are released in another window; forget them.
        deliver(InputEvent::Kind::ReleaseKeys);
        // Losing focus also feeds the pause state, after the keys were released.
        merge(result, focus_.setFocused(false));
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        merge(result, focus_.setFocused(true));
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        merge(result, focus_.setMinimized(true));
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        merge(result, focus_.setMinimized(false));
        break;
    case SDL_WINDOWEVENT_CLOSE:
        result.quit = true;
        break;
    default:
        break;
    }
}

void SdlEventPump::handleMouse(const SDL_Event& e, const ViewMapping& view) {
    if (e.type == SDL_MOUSEMOTION) {
        // SDL marks mouse events it made from touches with this id; the finger events already
        // cover them.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        deliver(InputEvent::Kind::TouchMove,
                view.fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        return;
    }
    const SDL_MouseButtonEvent& b = e.button;
    // The release is checked like the press, so right and middle buttons have no effect, and
    // neither has the mouse button while a finger owns the touch.
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT || finger_) return;
    const engine::Vec2 at = view.fromWindow(static_cast<float>(b.x), static_cast<float>(b.y));
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        SDL_CaptureMouse(SDL_TRUE); // the release arrives even outside the window
        deliver(InputEvent::Kind::TouchDown, at);
    } else {
        SDL_CaptureMouse(SDL_FALSE);
        deliver(InputEvent::Kind::TouchUp, at);
    }
}

void SdlEventPump::handleFinger(const SDL_TouchFingerEvent& f, const ViewMapping& view) {
    const engine::Vec2 at = view.fromNormalized(f.x, f.y);
    if (f.type == SDL_FINGERDOWN) {
        // pointerHeld also covers a press by the mouse, so a finger cannot start a second touch on
        // top of it.
        if (finger_ || input_.pointerHeld()) return; // one touch: later fingers are ignored
        finger_ = f.fingerId;
        deliver(InputEvent::Kind::TouchDown, at);
        return;
    }
    // Moves and releases of fingers that were ignored on the way down end here, because their id
    // is not the remembered one.
    if (!finger_ || *finger_ != f.fingerId) return;
    if (f.type == SDL_FINGERMOTION) {
        deliver(InputEvent::Kind::TouchMove, at);
    } else {
        deliver(InputEvent::Kind::TouchUp, at);
        // Forgetting the id lets the next finger down start a new touch.
        finger_.reset();
    }
}

void SdlEventPump::handleKey(const SDL_KeyboardEvent& k) {
    // A held key makes the system send repeated downs; dropping them leaves one KeyDown per press.
    if (k.repeat) return;
    const engine::Key key = SdlKeyMap::fromKeycode(k.keysym.sym);
    if (key == engine::Key::Unknown) return;
    deliver(k.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, key);
}

// Pointer events leave key at Unknown and key events leave the position at its default.
void SdlEventPump::deliver(InputEvent::Kind kind, engine::Vec2 at, engine::Key key) {
    target_.deliver(InputEvent{0, kind, at, key, {}});
}

} // namespace platform
