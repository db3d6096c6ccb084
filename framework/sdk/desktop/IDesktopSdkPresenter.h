#pragma once

#include <functional>
#include <string>

namespace PkTools {

// Where the desktop SDK shows its panels in the game window. Called on the main thread.
class IDesktopSdkPresenter {
public:
    virtual ~IDesktopSdkPresenter() = default;

    // A rewarded-video panel counting down `seconds`. Later, on the main thread, at most one handler
    // runs: onWatchedToEnd when the countdown reached 0, onClosedEarly when the player closed it before;
    // none when the video failed to play.
    virtual void showRewardedPanel(int seconds, std::function<void()> onWatchedToEnd,
                                   std::function<void()> onClosedEarly) = 0;
    virtual void showMessagePanel(const std::string& title, const std::string& text) = 0;
    // The publisher's exit dialog: pauses the game, Quit ends it, Escape (the back key again) or
    // "Keep playing" closes it.
    virtual void showExitDialog() = 0;
    // Removes any panel without running its handlers.
    virtual void hide() = 0;
};

} // namespace PkTools
