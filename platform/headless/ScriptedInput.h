#pragma once
// Input script for headless runs: JSON lines with a frame number and an event.
//   {"frame": 10, "touch": "down", "x": 270, "y": 800}
//   {"frame": 12, "touch": "move", "x": 300, "y": 800}
//   {"frame": 20, "touch": "up", "x": 300, "y": 800}
//   {"frame": 30, "key": "Escape"}            (a press; "up": true releases)
//   {"frame": 40, "pause": true}              (the app goes to the background; false: back)
//   {"frame": 50, "press": "Canvas/Menu/Play"} (a three-frame tap on that object's centre, wherever
//                                             the layout has put it; nothing while it is not shown)
// x and y are game-view pixels, y counting from the bottom. Keys arrive as a keyboard's
// would: to the keyboard controls (Space, Up or Enter hatch) and to Input.
#include "engine/core/Vec.h"
#include "engine/input/Input.h"

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class KeyboardControls;
}

namespace platform {

struct InputEvent {
    long frame = 0;
    // ReleaseKeys: the window lost the focus, held keys are forgotten.
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
        Pause,
        Resume,
        ReleaseKeys
    } kind = Kind::TouchDown;
    engine::Vec2 position;
    engine::Key key = engine::Key::Unknown;
    std::string press; // a touch aimed at this object (path from a root's name) instead of `position`
};

// Where one event goes; the same path for a real keyboard, a script and a replay.
struct InputTarget {
    engine::Input& input;
    engine::KeyboardControls* keys = nullptr;
    bool devKeys = true; // letters, digits, Space and F keys reach Input
    std::function<void(bool paused)> pause;
    // Sees every event delivered (a recorder); a press reaches it as the touch it became.
    std::function<void(const InputEvent&)> observer;
    // Where an object of a press is on screen, if it is shown.
    std::function<std::optional<engine::Vec2>(const std::string& path)> locate;

    void deliver(const InputEvent& e) const;
};

class ScriptedInput {
public:
    static constexpr int pressFrames = 3; // a press lets go this many frames after it went down
    // Parses the script; bad lines are logged and skipped, and listed in `errors` ("FILE:LINE: why").
    static std::vector<InputEvent> parse(std::istream& in, const std::string& source,
                                         std::vector<std::string>* errors = nullptr);
    static std::string toJsonLine(const InputEvent& e);
    // Feeds every event of `frame` into the input.
    static void feed(const std::vector<InputEvent>& events, std::size_t& cursor, long frame,
                     engine::Input& input);
    static void feed(const std::vector<InputEvent>& events, std::size_t& cursor, long frame,
                     const InputTarget& target);
};

engine::Key keyFromName(const std::string& name);
std::string keyName(engine::Key key);
// Keys that reach Input only with the development keys on (a keyboard's, not a phone's).
bool isDevelopmentKey(engine::Key key);

} // namespace platform
