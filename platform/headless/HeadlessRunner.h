#pragma once
// Runs the engine without a window: null drawing and sound, a fixed frame delta, an
// optional input script, and a one-line JSON summary at the end.
#include "platform/headless/FrameWallTimes.h"
#include "platform/headless/ScriptedInput.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// Its implicit members copy containers: only running out of memory throws.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct HeadlessOptions {
    long frames = 600;
    std::optional<double> seconds; // game-independent: frames = seconds / delta
    float delta = 1.0f / 120;
    // (frame, delta) pairs: from that frame on, frames last `delta` (replays of window sessions).
    std::vector<std::pair<long, float>> deltaChanges;
    std::vector<InputEvent> input;
    std::string recordFile;      // writes the seed, every input event and the length
    nlohmann::json recordHeader; // more fields for the recording's first line (how the session was started)
    engine::KeyboardControls* keys = nullptr; // keys go here too, as a keyboard's would
    bool devKeys = true;                      // letters, digits and Space reach Input
    std::uint32_t seed = 0;
    // Called every frame before the engine's frame, after scripted input (autoplay drivers).
    std::function<void(engine::Engine&, long frame)> beforeFrame;
    // Called every frame after scripted input: a player program's input, delivered (and recorded)
    // like any other.
    std::function<void(engine::Engine&, const InputTarget&)> inputSource;
};

class HeadlessRunner {
public:
    using SummaryFiller = std::function<void(engine::Engine&, nlohmann::ordered_json&)>;

    // Runs the frames, then the quit and destroy hooks as at a normal exit.
    static nlohmann::ordered_json run(engine::Engine& engine, const HeadlessOptions& options,
                                      const SummaryFiller& fillSummary);
    // The summary line: frames, game and wall seconds, the wall time per frame when
    // measured, the seed and the run figures.
    static nlohmann::ordered_json summarize(engine::Engine& engine, std::uint32_t seed, double wallSeconds,
                                            const SummaryFiller& fillSummary,
                                            const FrameWallTimes* frameTimes = nullptr);
};

} // namespace platform
