/*
 * Turns script lines into events sorted by frame, hands them out as their frames come up, and
 * writes events back as lines that can be replayed. The caller keeps the cursor that feed advances
 * through the sorted list. InputTarget::deliver is the common end of the path: it resolves a press
 * to a position, shows the event to the observer and then passes it to the keyboard controls,
 * Input or the pause function.
 */
#include "platform/headless/ScriptedInput.h"

#include "engine/log/Log.h"
#include "engine/ui/KeyboardControls.h"

#include <nlohmann/json.hpp>

#include <array>

namespace platform {

namespace {
// Both directions of the name conversion search this table before trying the letter and digit
// ranges, so an entry here wins.
constexpr std::array<std::pair<const char*, engine::Key>, 14> kNamedKeys{{
    {"Escape", engine::Key::Escape},
    {"Space", engine::Key::Space},
    {"Enter", engine::Key::Enter},
    {"Up", engine::Key::Up},
    {"Down", engine::Key::Down},
    {"Left", engine::Key::Left},
    {"Right", engine::Key::Right},
    {"F1", engine::Key::F1},
    {"F2", engine::Key::F2},
    {"K", engine::Key::K},
    {"J", engine::Key::J},
    {"I", engine::Key::I},
    {"P", engine::Key::P},
    {"Unknown", engine::Key::Unknown},
}};
} // namespace

engine::Key keyFromName(const std::string& name) {
    for (const auto& [n, k] : kNamedKeys)
        if (name == n) return k;
    // Relies on the engine's letter keys being consecutive: "C" is A plus 2. Lower-case names end
    // up as Unknown.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<engine::Key>(static_cast<int>(engine::Key::Num0) + (name[0] - '0'));
    return engine::Key::Unknown;
}

std::string keyName(engine::Key key) {
    for (const auto& [n, k] : kNamedKeys)
        if (k == key) return n;
    const int i = static_cast<int>(key);
    if (i >= static_cast<int>(engine::Key::A) && i <= static_cast<int>(engine::Key::Z))
        return std::string(1, static_cast<char>('A' + (i - static_cast<int>(engine::Key::A))));
    if (i >= static_cast<int>(engine::Key::Num0) && i <= static_cast<int>(engine::Key::Num9))
        return std::string(1, static_cast<char>('0' + (i - static_cast<int>(engine::Key::Num0))));
    return "Unknown";
}

bool isDevelopmentKey(engine::Key key) {
    using engine::Key;
    // Keys not listed here, including ones added to the enum later, count as development keys and
    // stay out of Input when those are off.
    switch (key) {
    case Key::Escape:
    case Key::Enter:
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
        return false;
    default:
        return true;
    }
}

namespace {
std::string shortReason(const std::exception& e) {
    // nlohmann's messages start with "[json.exception.parse_error.101] "
    const std::string what = e.what();
    // Cuts after the bracket and the blank, leaving the readable part. Errors thrown by parse
    // itself have no such prefix and are returned whole.
    const auto close = what.find("] ");
    return what.rfind("[json.exception", 0) == 0 && close != std::string::npos ? what.substr(close + 2)
                                                                               : what;
}

bool isRecordingLine(const nlohmann::json& j) {
    // Tested before the event form, so one of these fields is enough to skip a line without an
    // error, even beside a "frame".
    return j.contains("seed") || j.contains("delta") || j.contains("frames") || j.contains("screen");
}
} // namespace

std::vector<InputEvent> ScriptedInput::parse(std::istream& in, const std::string& source,
                                             std::vector<std::string>* errors) {
    std::vector<InputEvent> events;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // The try block covers a single line, so malformed JSON, a wrong value type or a failed
        // check costs just that line. If a line has several event fields, the first one tested
        // below decides.
        try {
            auto j = nlohmann::json::parse(line);
            if (j.is_object() && isRecordingLine(j)) continue; // a recording's header and frame times
            if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer())
                throw std::runtime_error("needs \"frame\"");
            InputEvent e;
            e.frame = j["frame"].get<long>();
            if (e.frame < 0) throw std::runtime_error("negative frame");
            if (j.contains("touch")) {
                const std::string t = j["touch"].get<std::string>();
                e.kind = t == "down"   ? InputEvent::Kind::TouchDown
                         : t == "move" ? InputEvent::Kind::TouchMove
                         : t == "up"   ? InputEvent::Kind::TouchUp
                                       : throw std::runtime_error("touch must be down, move or up");
                e.position = {j.value("x", 0.0f), j.value("y", 0.0f)};
            } else if (j.contains("key")) {
                e.key = keyFromName(j["key"].get<std::string>());
                // The table also contains "Unknown" as a name, so a script that spells it out is
                // refused here too.
                if (e.key == engine::Key::Unknown) throw std::runtime_error("unknown key " + j["key"].dump());
                e.kind = j.value("up", false) ? InputEvent::Kind::KeyUp : InputEvent::Kind::KeyDown;
            } else if (j.contains("pause")) {
                e.kind = j["pause"].get<bool>() ? InputEvent::Kind::Pause : InputEvent::Kind::Resume;
            } else if (j.contains("releaseKeys")) {
                e.kind = InputEvent::Kind::ReleaseKeys;
            } else if (j.contains("press")) {
                e.press = j["press"].get<std::string>();
                if (e.press.empty()) throw std::runtime_error("press names no object");
                e.kind = InputEvent::Kind::TouchDown;
                // A press becomes two events: frame 50 gives a down at 50 and an up at 53. Both
                // carry the path and no position, since the object's place is looked up at
                // delivery. The continue skips the common push below.
                InputEvent up = e;
                up.kind = InputEvent::Kind::TouchUp;
                up.frame += pressFrames;
                events.push_back(e);
                events.push_back(up);
                continue;
            } else {
                throw std::runtime_error("needs \"touch\", \"key\", \"press\" or \"pause\"");
            }
            events.push_back(e);
        } catch (const std::exception& ex) {
            engine::log::error("{0}:{1}: input line skipped: {2}", source, lineNo, ex.what());
            if (errors) errors->push_back(source + ":" + std::to_string(lineNo) + ": " + shortReason(ex));
        }
    }
    // The up of a press is stored ahead of later lines: a press at 50 followed by a line for 51
    // leaves 53 before 51. feed needs rising frames, and the stable sort keeps script order within
    // a frame.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return events;
}

// Writes the form parse reads. The press path is not written; the recorder gets events after
// deliver has turned a press into a touch with a position.
std::string ScriptedInput::toJsonLine(const InputEvent& e) {
    nlohmann::json j;
    j["frame"] = e.frame;
    switch (e.kind) {
    case InputEvent::Kind::TouchDown:
        j["touch"] = "down";
        break;
    case InputEvent::Kind::TouchMove:
        j["touch"] = "move";
        break;
    case InputEvent::Kind::TouchUp:
        j["touch"] = "up";
        break;
    case InputEvent::Kind::KeyDown:
        j["key"] = keyName(e.key);
        break;
    case InputEvent::Kind::KeyUp:
        j["key"] = keyName(e.key);
        j["up"] = true;
        break;
    case InputEvent::Kind::Pause:
        j["pause"] = true;
        break;
    case InputEvent::Kind::Resume:
        j["pause"] = false;
        break;
    case InputEvent::Kind::ReleaseKeys:
        j["releaseKeys"] = true;
        break;
    }
    if (e.kind == InputEvent::Kind::TouchDown || e.kind == InputEvent::Kind::TouchMove ||
        e.kind == InputEvent::Kind::TouchUp) {
        j["x"] = e.position.x;
        j["y"] = e.position.y;
    }
    return j.dump();
}

void InputTarget::deliver(const InputEvent& event) const {
    // Works on a copy, because a press has its position filled in and its path cleared while the
    // caller's event stays as it was.
    InputEvent e = event;
    if (!e.press.empty()) {
        const std::optional<engine::Vec2> at = locate ? locate(e.press) : std::nullopt;
        if (!at) {
            engine::log::error("input: \"{0}\" is not on screen; the press is skipped", e.press);
            return;
        }
        e.position = *at;
        e.press.clear();
    }
    // Runs after the press is resolved, so a replay needs no object lookup, and before the
    // development key check, so keys withheld from Input are observed too.
    if (observer) observer(e);
    switch (e.kind) {
    case InputEvent::Kind::TouchDown:
        input.pointerDown(e.position);
        break;
    case InputEvent::Kind::TouchMove:
        input.pointerMove(e.position);
        break;
    case InputEvent::Kind::TouchUp:
        input.pointerUp(e.position);
        break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: {
        const bool down = e.kind == InputEvent::Kind::KeyDown;
        if (keys) down ? keys->keyDown(e.key) : keys->keyUp(e.key);
        // Comes after the keyboard controls have had the key: with devKeys off, Space still
        // reaches them but not Input.
        if (!devKeys && isDevelopmentKey(e.key)) break;
        down ? input.pressKey(e.key) : input.releaseKey(e.key);
        break;
    }
    case InputEvent::Kind::Pause:
    case InputEvent::Kind::Resume:
        if (pause) pause(e.kind == InputEvent::Kind::Pause);
        break;
    case InputEvent::Kind::ReleaseKeys:
        if (keys) keys->releaseAll();
        break;
    }
}

void ScriptedInput::feed(const std::vector<InputEvent>& events, std::size_t& cursor, long frame,
                         engine::Input& input) {
    // Only Input is connected here: pause and releaseKeys events have no effect, and a press is
    // skipped with an error because nothing can locate its object.
    feed(events, cursor, frame, InputTarget{input, nullptr, true, {}, {}, {}});
}

void ScriptedInput::feed(const std::vector<InputEvent>& events, std::size_t& cursor, long frame,
                         const InputTarget& target) {
    // Also takes events of earlier frames not yet delivered, so a skipped frame number does not
    // block the list. The cursor must start at 0 for a new list.
    while (cursor < events.size() && events[cursor].frame <= frame)
        target.deliver(events[cursor++]);
}

} // namespace platform
