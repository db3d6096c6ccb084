#pragma once
// Keyboard play for players without a touch screen. Space, Up or Enter press and hold
// the hatch button (a pointer press on the object of that name, a click on release);
// Left and Right drag the first touch sideways, as a finger would, while the mouse is
// not held. The platform reports raw keys here whether or not they reach Input.
// Add this system after the UiPointerSystem, so that the drag's own press and release
// never reach the user interface.
#include "engine/core/ISystem.h"
#include "engine/core/Vec.h"
#include "engine/input/Input.h"

#include <string>

namespace engine {

class KeyboardControls : public ISystem {
public:
    struct Settings {
        std::string hatchButton; // the name of the button the hatch keys hold
        float steerSpeed = 0.6f; // screen widths per second of real time
    };

    KeyboardControls() = default;
    explicit KeyboardControls(Settings settings) : settings_(std::move(settings)) {}

    void keyDown(Key key) { setHeld(key, true); }
    void keyUp(Key key) { setHeld(key, false); }
    // Forgets held keys (focus lost: the key-up events go to another window).
    void releaseAll();
    // While suspended (a modal dialog is open) the keys neither hatch nor steer; held keys
    // are let go at once.
    void setSuspended(bool on);

    void beforeUpdate(Engine& engine) override;
    void shutdown(Engine&) override;

    bool steering() const { return steering_; }

private:
    void setHeld(Key key, bool held);
    void updateHatch(Engine& engine);
    void updateSteer(Engine& engine);

    Settings settings_;
    bool space_ = false, up_ = false, enter_ = false, left_ = false, right_ = false;
    bool hatchDown_ = false;
    bool steering_ = false;
    Vec2 steerAt_;
    bool warnedNoButton_ = false;
    bool suspended_ = false;
};

} // namespace engine
