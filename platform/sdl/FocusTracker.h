#pragma once
// Application pause from window state: paused while the window is minimised or has
// lost the focus (or the system sent the app to the background); each change is
// reported once.
#include <optional>

namespace platform {

class FocusTracker {
public:
    // Each returns the new paused state when it changed.
    std::optional<bool> setFocused(bool focused) { return update(focused, minimized_, background_); }
    std::optional<bool> setMinimized(bool minimized) { return update(focused_, minimized, background_); }
    std::optional<bool> setBackground(bool background) { return update(focused_, minimized_, background); }
    bool paused() const { return paused_; }

private:
    std::optional<bool> update(bool focused, bool minimized, bool background) {
        focused_ = focused;
        minimized_ = minimized;
        background_ = background;
        const bool paused = !focused_ || minimized_ || background_;
        if (paused == paused_) return std::nullopt;
        paused_ = paused;
        return paused;
    }

    bool focused_ = true;
    bool minimized_ = false;
    bool background_ = false;
    bool paused_ = false;
};

} // namespace platform
