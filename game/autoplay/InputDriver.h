#pragma once
// Turns the planner's decisions into what a player's hands do: the hatch key held or let go,
// a finger dragging sideways, a tap on a menu button. It only ever produces input actions;
// the platform delivers them the way it delivers a keyboard's and a touch screen's.
#include "engine/core/Vec.h"
#include "engine/input/Input.h"
#include "game/autoplay/Planner.h"

#include <vector>

namespace game::autoplay {

struct ControlAction {
    enum class Kind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp } kind;
    engine::Key key = engine::Key::Unknown;
    engine::Vec2 at; // game-view pixels, origin bottom-left
};

class InputDriver {
public:
    // One frame: `chickenX` is where the chicken stands now, `dt` the frame's length.
    void drive(const Decision& decision, float chickenX, float rootSpeed, float dt, engine::Vec2 screen,
               std::vector<ControlAction>& out);

    static constexpr int tapFrames = 3;       // a tap holds the finger this long
    static constexpr int tapCooldown = 60;    // frames before the next tap, for the menu to move on
    static constexpr float dragHeight = 0.6f; // where the steering finger rests, of the view's height

private:
    void hatch(bool on, std::vector<ControlAction>& out);
    void steer(float dx, float rootSpeed, float dt, engine::Vec2 screen, std::vector<ControlAction>& out);
    void lift(std::vector<ControlAction>& out);
    bool tap(const engine::Vec2& at, std::vector<ControlAction>& out);

    bool hatchHeld_ = false;
    bool touching_ = false;
    bool tapping_ = false;
    engine::Vec2 touchAt_;
    int tapFramesLeft_ = 0;
    int cooldown_ = 0;
};

} // namespace game::autoplay
