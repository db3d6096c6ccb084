/*
 * Records what the SDK asks the window to show and keeps the rewarded panel's two handlers until a
 * test ends that panel.
 */
#include "FakeDesktopSdkPresenter.h"

#include <utility>

void FakeDesktopSdkPresenter::showRewardedPanel(int seconds, std::function<void()> onWatchedToEnd,
                                                std::function<void()> onClosedEarly) {
    rewardedSeconds.push_back(seconds);
    watched = std::move(onWatchedToEnd);
    closed = std::move(onClosedEarly);
}

void FakeDesktopSdkPresenter::showMessagePanel(const std::string& title, const std::string& text) {
    messages.push_back(title + ": " + text);
}

// A panel ends once: whichever way it ends, neither handler runs again.
void FakeDesktopSdkPresenter::watchToTheEnd() {
    closed = nullptr;
    // The member is emptied before the handler runs, so a handler that comes back here finds
    // nothing to repeat.
    if (watched) std::exchange(watched, nullptr)();
}

void FakeDesktopSdkPresenter::closeEarly() {
    watched = nullptr;
    if (closed) std::exchange(closed, nullptr)();
}
