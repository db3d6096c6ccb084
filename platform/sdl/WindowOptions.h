#pragma once
// How the desktop window runs: size, full screen, a simulated safe area, a screenshot
// after a number of frames, development keys, the font.
#include "engine/render/Screen.h"
#include "platform/headless/ScriptedInput.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace platform {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    // Pixels of the game view at the window's first size, origin bottom-left; none: the whole
    // view. A resized window scales it with the view.
    std::optional<engine::Rect> safeArea;
    // The screen density to report, dots per inch; 0: the display's own on a phone, none on the
    // desktop, where a window's pixels are no phone's and would make any window a tablet.
    float dpi = 0;
    // Written as PNG after `frames` frames, then the run ends.
    std::filesystem::path screenshot;
    // Frames to run before ending (0: until the window closes).
    long frames = 0;
    // Development keys (letters, digits, Space, F keys) reach the game.
    bool dev = false;
    // A font file to use instead of asking fontconfig.
    std::filesystem::path fontFile;
    // Pacing when the game asks for no particular frame rate.
    int defaultFrameRate = 120;
    std::string title = "Egg Climb";
    std::string hatchButton; // the object the hatch keys press (the game names it)
    // Scripted input, fed after the real events of each frame.
    std::vector<InputEvent> input;
    // Sees every input event delivered, real or scripted, and every pause (a recorder).
    std::function<void(const InputEvent&)> observer;
    // Called every frame after the scripted input: a player program's input, delivered alike.
    std::function<void(engine::Engine&, const InputTarget&)> inputSource;

    // "x,y,w,h" in pixels, w and h above 0; none (with an error line) otherwise.
    static std::optional<engine::Rect> parseSafeArea(std::string_view text);
};

} // namespace platform
