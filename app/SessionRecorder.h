#pragma once
// --record in a window: writes the seed, each frame's delta when it changes, and every
// input event as the engine saw it, so --replay can play the session back headless.
#include "engine/core/ISystem.h"
#include "engine/input/Input.h"

#include <array>
#include <fstream>
#include <string>

namespace app {

class SessionRecorder : public engine::ISystem {
public:
    SessionRecorder(const std::string& file, std::uint32_t seed);
    void beforeUpdate(engine::Engine& engine) override;
    void shutdown(engine::Engine& engine) override;

private:
    std::ofstream out_;
    float lastDelta_ = -1;
    long frames_ = 0;
};

} // namespace app
