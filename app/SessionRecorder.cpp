/*
 * Writes a session as one JSON object per line on a single stream. The constructor puts down the
 * header, record() the input events, beforeUpdate() the changes of delta and screen, and
 * shutdown() the closing count before it closes the file.
 */
#include "app/SessionRecorder.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace app {

nlohmann::json screenFacts(const engine::Screen& screen) {
    const engine::Rect safe = screen.safeArea();
    return {{"width", screen.width()},
            {"height", screen.height()},
            {"dpi", screen.dpiKnown() ? screen.dpi() : 0.0f},
            {"safeArea", {safe.x, safe.y, safe.width, safe.height}}};
}

SessionRecorder::SessionRecorder(const std::string& file, const nlohmann::json& header) : out_(file) {
    if (!out_) engine::log::error("Cannot write the recording {0}", file);
    out_ << header.dump() << '\n';
}

void SessionRecorder::record(engine::Engine& engine, const platform::InputEvent& e) {
    platform::InputEvent at = e;
    at.frame = engine.time().frameCount(); // delivered before the frame of that number runs
    out_ << platform::ScriptedInput::toJsonLine(at) << '\n';
}

void SessionRecorder::beforeUpdate(engine::Engine& engine) {
    // The count already includes the frame about to run, so one comes off to agree with record():
    // at a count of 1 this is frame 0 and frames_ becomes 1.
    const long frame = engine.time().frameCount() - 1;
    frames_ = frame + 1;
    const float delta = engine.time().unscaledDeltaTime();
    // lastDelta_ starts at -1 and lastScreen_ as null, so the first frame writes both lines.
    if (delta != lastDelta_) {
        out_ << nlohmann::json{{"frame", frame}, {"delta", delta}}.dump() << '\n';
        lastDelta_ = delta;
    }
    nlohmann::json screen = screenFacts(engine.screen());
    if (screen != lastScreen_) {
        out_ << nlohmann::json{{"frame", frame}, {"screen", screen}}.dump() << '\n';
        lastScreen_ = std::move(screen);
    }
}

void SessionRecorder::shutdown(engine::Engine&) {
    out_ << nlohmann::json{{"frames", frames_}}.dump() << '\n';
    out_.close();
}

} // namespace app
