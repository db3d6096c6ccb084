/*
 * Answers panel requests without a window: each is written to the log, and a rewarded video ends
 * at once with the outcome given to the constructor. Its handler runs before showRewardedPanel
 * returns, not after the given seconds.
 */
#include "framework/sdk/desktop/LogDesktopSdkPresenter.h"

#include "engine/log/Log.h"

namespace PkTools {

// The match is exact and case-sensitive: "closed" gives ClosedEarly, while "Closed" or an empty
// text gives nullopt, which leaves the choice of a default to the caller.
std::optional<RewardedOutcome> parseRewardedOutcome(std::string_view text) {
    if (text == "completed") return RewardedOutcome::Completed;
    if (text == "closed") return RewardedOutcome::ClosedEarly;
    if (text == "failed") return RewardedOutcome::Failed;
    return std::nullopt;
}

void LogDesktopSdkPresenter::showRewardedPanel(int seconds, std::function<void()> onWatchedToEnd,
                                               std::function<void()> onClosedEarly) {
    switch (outcome_) {
    case RewardedOutcome::Completed:
        engine::log::info("[DesktopSdk] rewarded video of {0} s, no panel to show: counted as watched",
                          seconds);
        // Runs on the caller's stack, so whatever the handler relies on must be set up before the
        // video is requested.
        if (onWatchedToEnd) onWatchedToEnd();
        break;
    case RewardedOutcome::ClosedEarly:
        engine::log::info("[DesktopSdk] rewarded video of {0} s, no panel to show: counted as closed early",
                          seconds);
        if (onClosedEarly) onClosedEarly();
        break;
    case RewardedOutcome::Failed:
        // A video that never plays reports nothing, as the SDK does when it has no ad to show.
        engine::log::info("[DesktopSdk] rewarded video of {0} s failed to play: no report", seconds);
        break;
    }
}

void LogDesktopSdkPresenter::showMessagePanel(const std::string& title, const std::string& text) {
    engine::log::info("[DesktopSdk] {0}: {1}", title, text);
}

void LogDesktopSdkPresenter::showExitDialog() {
    engine::log::info("[DesktopSdk] exit dialog, no window to show it in: the game goes on");
}

// No panel is ever left open here, so there is nothing to remove.
void LogDesktopSdkPresenter::hide() {}

} // namespace PkTools
