#include "framework/sdk/desktop/LogDesktopSdkPresenter.h"

#include "engine/log/Log.h"

namespace PkTools {

void LogDesktopSdkPresenter::showRewardedPanel(int seconds, std::function<void()> onWatchedToEnd,
                                               std::function<void()> /*onClosedEarly*/) {
    engine::log::info("[DesktopSdk] rewarded video of {0} s, no panel to show: counted as watched", seconds);
    if (onWatchedToEnd) onWatchedToEnd();
}

void LogDesktopSdkPresenter::showMessagePanel(const std::string& title, const std::string& text) {
    engine::log::info("[DesktopSdk] {0}: {1}", title, text);
}

void LogDesktopSdkPresenter::showExitDialog() {
    engine::log::info("[DesktopSdk] exit dialog, no window to show it in: the game goes on");
}

void LogDesktopSdkPresenter::hide() {}

} // namespace PkTools
