#pragma once
// --record in a window: the session's first line (seed, how it was started), each frame's
// delta and screen when they change, every input event as the platform delivered it, and
// the length, so that --replay plays the session back headless to the same figures.
#include "engine/core/ISystem.h"
#include "engine/render/Screen.h"
#include "platform/headless/ScriptedInput.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace app {

class SessionRecorder : public engine::ISystem {
public:
    SessionRecorder(const std::string& file, const nlohmann::json& header);
    void record(engine::Engine& engine, const platform::InputEvent& e);
    void beforeUpdate(engine::Engine& engine) override;
    void shutdown(engine::Engine& engine) override;

private:
    std::ofstream out_;
    float lastDelta_ = -1;
    nlohmann::json lastScreen_;
    long frames_ = 0;
};

// The screen line of a recording: size, density and safe area.
nlohmann::json screenFacts(const engine::Screen& screen);

} // namespace app
