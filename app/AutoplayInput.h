#pragma once
// --autoplay: the autoplay player's hands as input events, delivered through the platform's
// input target like a keyboard's and a touch screen's (and recorded like them).
#include "game/autoplay/AutoPlayer.h"
#include "platform/headless/ScriptedInput.h"

namespace app {

class AutoplayInput {
public:
    explicit AutoplayInput(game::autoplay::Policy policy) : player_(policy) {}

    void feed(engine::Engine& engine, const platform::InputTarget& target);

    // The player's events for this frame, as the platform's input events.
    static platform::InputEvent toEvent(const game::autoplay::ControlAction& action, long frame);

private:
    game::autoplay::AutoPlayer player_;
};

} // namespace app
