#pragma once

#include "framework/sdk/desktop/IDesktopSdkPresenter.h"

#include <functional>
#include <string>
#include <vector>

// Stands for the game window: remembers the panels, and lets a test watch or close the rewarded one.
class FakeDesktopSdkPresenter final : public PkTools::IDesktopSdkPresenter {
public:
    void showRewardedPanel(int seconds, std::function<void()> onWatchedToEnd,
                           std::function<void()> onClosedEarly) override;
    void showMessagePanel(const std::string& title, const std::string& text) override;
    void showExitDialog() override { messages.push_back("exit dialog"); }
    void hide() override { ++hidden; }

    void watchToTheEnd();
    void closeEarly();

    std::vector<int> rewardedSeconds;
    std::vector<std::string> messages;
    int hidden = 0;

private:
    std::function<void()> watched;
    std::function<void()> closed;
};
