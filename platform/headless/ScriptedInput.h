#pragma once
// Input script for headless runs: JSON lines with a frame number and an event.
//   {"frame": 10, "touch": "down", "x": 270, "y": 800}
//   {"frame": 12, "touch": "move", "x": 300, "y": 800}
//   {"frame": 20, "touch": "up", "x": 300, "y": 800}
//   {"frame": 30, "key": "Escape"}            (a press; "up": true releases)
#include "engine/core/Vec.h"
#include "engine/input/Input.h"

#include <istream>
#include <string>
#include <vector>

namespace platform {

struct InputEvent {
    long frame = 0;
    enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp } kind = Kind::TouchDown;
    engine::Vec2 position;
    engine::Key key = engine::Key::Unknown;
};

class ScriptedInput {
public:
    // Parses the script; bad lines are logged and skipped.
    static std::vector<InputEvent> parse(std::istream& in, const std::string& source);
    static std::string toJsonLine(const InputEvent& e);
    // Feeds every event of `frame` into the input.
    static void feed(const std::vector<InputEvent>& events, std::size_t& cursor, long frame, engine::Input& input);
};

engine::Key keyFromName(const std::string& name);
std::string keyName(engine::Key key);

} // namespace platform
