/*
 * Turns what the autoplay player decides in a frame into platform input events and delivers them
 * to an input target. feed steps the player once, converts each action with toEvent and hands the
 * events over in the order the player gave them.
 */
#include "app/AutoplayInput.h"

#include "engine/core/Engine.h"

namespace app {

platform::InputEvent AutoplayInput::toEvent(const game::autoplay::ControlAction& action, long frame) {
    using Kind = game::autoplay::ControlAction::Kind;
    using Event = platform::InputEvent::Kind;
    platform::InputEvent e;
    e.frame = frame;
    e.position = action.at;
    e.key = action.key;
    switch (action.kind) {
    case Kind::KeyDown:
        e.kind = Event::KeyDown;
        break;
    case Kind::KeyUp:
        e.kind = Event::KeyUp;
        break;
    case Kind::TouchDown:
        e.kind = Event::TouchDown;
        break;
    case Kind::TouchMove:
        e.kind = Event::TouchMove;
        break;
    case Kind::TouchUp:
        e.kind = Event::TouchUp;
        break;
    }
    return e;
}

void AutoplayInput::feed(engine::Engine& engine, const platform::InputTarget& target) {
    // Read once before the step, so that all actions of one step carry the same frame number.
    const long frame = static_cast<long>(engine.time().frameCount());
    for (const game::autoplay::ControlAction& action : player_.step(engine))
        target.deliver(toEvent(action, frame));
}

} // namespace app
