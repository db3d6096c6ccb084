#include "game/autoplay/InputDriver.h"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

void InputDriver::drive(const Decision& decision, float chickenX, float rootSpeed, float dt,
                        engine::Vec2 screen, std::vector<ControlAction>& out) {
    if (cooldown_ > 0) --cooldown_;
    if (tapping_) {
        if (--tapFramesLeft_ <= 0) lift(out);
        return;
    }
    if (decision.press) {
        hatch(false, out);
        if (touching_)
            lift(out);
        else if (cooldown_ == 0)
            tap(*decision.press, out);
        return;
    }
    hatch(decision.hatch, out);
    if (decision.targetX) steer(*decision.targetX - chickenX, rootSpeed, dt, screen, out);
}

void InputDriver::hatch(bool on, std::vector<ControlAction>& out) {
    if (on == hatchHeld_) return;
    hatchHeld_ = on;
    // Up rather than Space: headless runs pass Space to the game's development keys, where it
    // drinks a potion, and the player must not make itself untouchable.
    out.push_back({on ? ControlAction::Kind::KeyDown : ControlAction::Kind::KeyUp, engine::Key::Up, {}});
}

// The finger rests on the upper field, away from the buttons; it lets go and takes hold again
// near the middle when it nears the view's edge, as a thumb would.
void InputDriver::steer(float dx, float rootSpeed, float dt, engine::Vec2 screen,
                        std::vector<ControlAction>& out) {
    const engine::Vec2 rest{screen.x * 0.5f, screen.y * dragHeight};
    if (!touching_) {
        touching_ = true;
        touchAt_ = rest;
        out.push_back({ControlAction::Kind::TouchDown, engine::Key::Unknown, touchAt_});
        return;
    }
    if (std::abs(dx) < 0.02f || rootSpeed <= 0) return;
    const float step = std::clamp(dx, -Planner::steerSpeed * dt, Planner::steerSpeed * dt);
    const float pixels = step / rootSpeed;
    if (touchAt_.x + pixels < screen.x * 0.05f || touchAt_.x + pixels > screen.x * 0.95f) {
        lift(out);
        return;
    }
    touchAt_.x += pixels;
    out.push_back({ControlAction::Kind::TouchMove, engine::Key::Unknown, touchAt_});
}

void InputDriver::lift(std::vector<ControlAction>& out) {
    out.push_back({ControlAction::Kind::TouchUp, engine::Key::Unknown, touchAt_});
    touching_ = false;
    if (tapping_) {
        tapping_ = false;
        cooldown_ = tapCooldown;
    }
}

bool InputDriver::tap(const engine::Vec2& at, std::vector<ControlAction>& out) {
    touchAt_ = at;
    touching_ = true;
    tapping_ = true;
    tapFramesLeft_ = tapFrames;
    out.push_back({ControlAction::Kind::TouchDown, engine::Key::Unknown, at});
    return true;
}

} // namespace game::autoplay
