/*
 * Times two moments from the start it was given. frameEnd() only notes that a menu object exists,
 * and the next beforeUpdate() reads the clock; each figure is set once and then kept.
 */
#include "app/StartupFigures.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"
#include "game/ui/Menu.h"

#include <fstream>
#include <string>

namespace app {

void StartupFigures::frameEnd(engine::Engine& engine) {
    if (menuDrawnMs_ || menuPending_) return;
    if (engine.world().findObjectOfType<game::Menu>()) menuPending_ = true;
}

void StartupFigures::beforeUpdate(engine::Engine& engine) {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    // The first frame has been drawn once the second one begins.
    if (!firstFrameMs_ && engine.time().frameCount() > 1) firstFrameMs_ = ms;
    if (menuPending_ && !menuDrawnMs_) menuDrawnMs_ = ms;
}

std::optional<double> StartupFigures::peakMemoryMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0; // kB
    return std::nullopt;
}

} // namespace app
