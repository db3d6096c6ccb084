#pragma once
// Everything the command line can set for a game session.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    long frames = -1;
    std::optional<double> seconds;
    std::optional<std::uint32_t> seed;
    std::string inputFile;
    std::string recordFile;
    std::string replayFile;
    std::string dataDir;
    std::string assetsDir;
    bool quickStart = false;
    bool dev = false;
    bool logToStderr = false;
    bool fullscreen = false;
    int width = 540;
    int height = 960;
    std::string safeArea;
    float dpi = 0; // screen density to report (0: the platform's own)
    std::string screenshot;
    std::string scene;                  // start in this scene (id) instead of the build list's first
    std::string rewarded = "completed"; // how headless rewarded videos end: completed, closed, failed
    std::string autoplay; // the autoplay player's policy ("honest", "naive"); empty: a person plays
    int seeds = 3;        // trial-chunk: seeds 1..seeds
    std::string pictures; // trial-chunk: where pictures of each try go (none when empty)
    bool figures = false; // the summary adds the start-up time to the menu and the peak memory
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now(); // the process
    // Set by the session: the desktop SDK shows its panels (a window, or the replay of one),
    // and answers at once (headless and recorded runs: a replay meets the same answers).
    bool sdkPanels = false;
    bool sdkInline = true;
};

} // namespace app
