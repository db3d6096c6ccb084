#pragma once

#include "framework/sdk/desktop/IDesktopSdkPresenter.h"

namespace PkTools {

// The presenter until the game draws panels: writes them to the log. With no player to close it, a
// rewarded video counts as watched at once.
class LogDesktopSdkPresenter final : public IDesktopSdkPresenter {
public:
    void showRewardedPanel(int seconds, std::function<void()> onWatchedToEnd,
                           std::function<void()> onClosedEarly) override;
    void showMessagePanel(const std::string& title, const std::string& text) override;
    void showExitDialog() override;
    void hide() override;
};

} // namespace PkTools
