#pragma once

#include "framework/sdk/desktop/IDesktopSdkPresenter.h"

#include <optional>
#include <string_view>

namespace PkTools {

// How a rewarded video ends when nobody is there to watch it.
enum class RewardedOutcome { Completed, ClosedEarly, Failed };

// "completed", "closed" or "failed"; nothing for any other text.
std::optional<RewardedOutcome> parseRewardedOutcome(std::string_view text);

// The presenter until the game draws panels: writes them to the log. With no player to watch it, a
// rewarded video ends as told: watched (the default), closed early, or failed to play.
class LogDesktopSdkPresenter final : public IDesktopSdkPresenter {
public:
    explicit LogDesktopSdkPresenter(RewardedOutcome outcome = RewardedOutcome::Completed)
        : outcome_(outcome) {}

    void showRewardedPanel(int seconds, std::function<void()> onWatchedToEnd,
                           std::function<void()> onClosedEarly) override;
    void showMessagePanel(const std::string& title, const std::string& text) override;
    void showExitDialog() override;
    void hide() override;

private:
    RewardedOutcome outcome_;
};

} // namespace PkTools
