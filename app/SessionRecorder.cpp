#include "app/SessionRecorder.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "platform/headless/ScriptedInput.h"

#include <nlohmann/json.hpp>

namespace app {

SessionRecorder::SessionRecorder(const std::string& file, std::uint32_t seed) : out_(file) {
    if (!out_) engine::log::error("Cannot write the recording {0}", file);
    out_ << nlohmann::json{{"seed", seed}, {"delta", 1.0 / 120}}.dump() << '\n';
}

void SessionRecorder::beforeUpdate(engine::Engine& engine) {
    if (!out_) return;
    const long frame = engine.time().frameCount() - 1;
    frames_ = frame + 1;
    const float delta = engine.time().unscaledDeltaTime();
    if (delta != lastDelta_) {
        out_ << nlohmann::json{{"frame", frame}, {"delta", delta}}.dump() << '\n';
        lastDelta_ = delta;
    }
    const engine::Input& in = engine.input();
    using Kind = platform::InputEvent::Kind;
    // Downs, then the frame's movement, then ups: the order replay needs to rebuild the deltas.
    for (const auto& t : in.pointerTransitions())
        if (t.down) out_ << platform::ScriptedInput::toJsonLine({frame, Kind::TouchDown, t.position, {}}) << '\n';
    if (in.touchCount() > 0 && in.getTouch(0).deltaPosition != engine::Vec2{})
        out_ << platform::ScriptedInput::toJsonLine({frame, Kind::TouchMove, in.getTouch(0).position, {}}) << '\n';
    for (const auto& t : in.pointerTransitions())
        if (!t.down) out_ << platform::ScriptedInput::toJsonLine({frame, Kind::TouchUp, t.position, {}}) << '\n';
    for (int k = 1; k < static_cast<int>(engine::Key::Count); ++k) {
        const auto key = static_cast<engine::Key>(k);
        if (in.getKeyDown(key)) out_ << platform::ScriptedInput::toJsonLine({frame, Kind::KeyDown, {}, key}) << '\n';
        if (in.getKeyUp(key)) out_ << platform::ScriptedInput::toJsonLine({frame, Kind::KeyUp, {}, key}) << '\n';
    }
}

void SessionRecorder::shutdown(engine::Engine&) {
    if (out_) out_ << nlohmann::json{{"frames", frames_}}.dump() << '\n';
    out_.close();
}

} // namespace app
