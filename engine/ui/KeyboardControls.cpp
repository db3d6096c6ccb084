/*
 * Turns held keys into pointer input. Key events only set flags; beforeUpdate() compares them with
 * what was sent before and issues the presses, moves and releases. The hatch goes to the UI system
 * under its own pointer id, while steering goes through Input like a real touch.
 */
#include "engine/ui/KeyboardControls.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UiPointerSystem.h"

namespace engine {

void KeyboardControls::setHeld(Key key, bool held) {
    switch (key) {
    case Key::Space:
        space_ = held;
        break;
    case Key::Up:
        up_ = held;
        break;
    case Key::Enter:
        enter_ = held;
        break;
    case Key::Left:
        left_ = held;
        break;
    case Key::Right:
        right_ = held;
        break;
    default:
        break;
    }
}

void KeyboardControls::releaseAll() {
    space_ = up_ = enter_ = left_ = right_ = false;
}

void KeyboardControls::setSuspended(bool on) {
    suspended_ = on;
}

void KeyboardControls::beforeUpdate(Engine& engine) {
    // Keys pressed over a dialog are not the game's: let go of them, then of the press and drag.
    if (suspended_) releaseAll();
    updateHatch(engine);
    updateSteer(engine);
}

void KeyboardControls::updateHatch(Engine& engine) {
    const bool wanted = space_ || up_ || enter_;
    // The three keys act as one: pressing Enter while Space is held changes nothing, and the
    // release comes when the last one is let go.
    if (wanted == hatchDown_) return;
    // Set before the lookups, so a missing button is looked for once per key press and not every
    // frame.
    hatchDown_ = wanted;
    auto* ui = engine.system<UiPointerSystem>();
    if (!ui) return;
    if (!wanted) {
        // Releases over the object that took the press, at its own position, so the press ends
        // where it began.
        GameObject* pressed = ui->pressed(UiPointerSystem::kKeyboardPointer);
        const Vec2 at = pressed ? pressed->transform().position().xy() : Vec2{};
        ui->release(UiPointerSystem::kKeyboardPointer, at, pressed);
        return;
    }
    GameObject* button = engine.world().find(settings_.hatchButton);
    if (!button) {
        if (!warnedNoButton_) log::info("Hatch key: no active object named \"{0}\"", settings_.hatchButton);
        warnedNoButton_ = true;
        return;
    }
    ui->press(UiPointerSystem::kKeyboardPointer, *button, button->transform().position().xy());
}

void KeyboardControls::updateSteer(Engine& engine) {
    Input& input = engine.input();
    // Left and Right together cancel to 0, which ends the drag just as letting go of both does.
    const int dir = (right_ ? 1 : 0) - (left_ ? 1 : 0);
    // The mouse took the pointer over (or released it) since our last move.
    if (steering_ && (!input.pointerHeld() || !(input.pointerPosition() == steerAt_))) steering_ = false;
    if (dir == 0) {
        if (steering_) input.pointerUp(steerAt_);
        steering_ = false;
        return;
    }
    const Screen& screen = engine.screen();
    if (!steering_) {
        if (input.pointerHeld()) return; // a real drag is going on
        // The drag starts mid-screen, and this update only presses; movement begins with the next
        // one.
        steerAt_ = {screen.width() * 0.5f, screen.height() * 0.5f};
        input.pointerDown(steerAt_);
        steering_ = true;
        return;
    }
    // Real time keeps steering independent of the game's time scale. At speed 0.6, a width of 1080
    // and a 0.02 s frame, the step is 12.96 pixels.
    const float step =
        settings_.steerSpeed * static_cast<float>(screen.width()) * engine.time().unscaledDeltaTime();
    steerAt_.x += static_cast<float>(dir) * step;
    input.pointerMove(steerAt_);
}

void KeyboardControls::shutdown(Engine&) {
    releaseAll();
    hatchDown_ = false;
    steering_ = false;
}

} // namespace engine
