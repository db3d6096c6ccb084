#pragma once
// --figures: how long the program took from its start to the first drawn frame of the main menu,
// and the most memory it held, for the benchmark script.
#include "engine/core/ISystem.h"

#include <chrono>
#include <optional>

namespace app {

class StartupFigures : public engine::ISystem {
public:
    explicit StartupFigures(std::chrono::steady_clock::time_point processStart) : start_(processStart) {}

    // A frame that shows the menu ends here; it is drawn right after, so the next frame's start
    // is when it is on screen.
    void frameEnd(engine::Engine& engine) override;
    void beforeUpdate(engine::Engine& engine) override;

    std::optional<double> menuDrawnMs() const { return menuDrawnMs_; }
    // The same for the first frame of all, whatever it shows.
    std::optional<double> firstFrameMs() const { return firstFrameMs_; }
    // The resident set's high-water mark (Linux); none where the system does not tell.
    static std::optional<double> peakMemoryMB();

private:
    std::chrono::steady_clock::time_point start_;
    bool menuPending_ = false;
    std::optional<double> menuDrawnMs_;
    std::optional<double> firstFrameMs_;
};

} // namespace app
