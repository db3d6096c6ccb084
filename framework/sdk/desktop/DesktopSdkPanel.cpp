/*
 * Runs one panel in the game window in one of three modes: a rewarded countdown, a timed message
 * or the exit dialog. A start method sets the mode, then onUpdate advances it each frame until the
 * time runs out or a button ends it. Both finish and dismiss set finished_, undo the modal state
 * and destroy the game object, but only finish runs a handler. finished_ makes sure a panel ends
 * once, even if a button and the timer both fire.
 */
#include "framework/sdk/desktop/DesktopSdkPanel.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardControls.h"
#include "engine/ui/Text.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

namespace PkTools {

void DesktopSdkPanel::reflect(engine::TypeBuilder<DesktopSdkPanel>& t) {
    t.field("label", &DesktopSdkPanel::label)
        .field("closeButton", &DesktopSdkPanel::closeButton)
        .field("quitButton", &DesktopSdkPanel::quitButton);
}

void DesktopSdkPanel::onStart() {
    if (engine::GameObject* b = closeButton.get())
        if (auto* button = b->getComponent<engine::Button>()) button->addListener([this] { finish(false); });
    if (engine::GameObject* b = quitButton.get())
        if (auto* button = b->getComponent<engine::Button>())
            button->addListener([this] {
                engine::log::info("[DesktopSdk] exit dialog: quit");
                engine().requestQuit();
                finish(false);
            });
}

void DesktopSdkPanel::showExitDialog() {
    exitDialog_ = true;
    countdown_ = false;
    setModal(true);
}

void DesktopSdkPanel::setModal(bool on) {
    // Without this return a second setModal(true) would save the already stopped scale, 0, and
    // closing would leave the game frozen. It also lets finish and onDestroy both call
    // setModal(false) without harm.
    if (on == modal_) return;
    modal_ = on;
    engine::Time& time = engine().time();
    if (on) {
        savedTimeScale_ = time.timeScale();
        time.setTimeScale(0);
    } else {
        time.setTimeScale(savedTimeScale_);
    }
    if (auto* keys = engine().system<engine::KeyboardControls>()) keys->setSuspended(on);
}

void DesktopSdkPanel::onDestroy() {
    // Covers a panel destroyed by other means than finish or dismiss, so the time scale and the
    // keyboard controls still come back.
    setModal(false);
}

void DesktopSdkPanel::startCountdown(int seconds, std::function<void()> watched,
                                     std::function<void()> closed) {
    remaining_ = static_cast<float>(seconds > 0 ? seconds : 0);
    countdown_ = true;
    watched_ = std::move(watched);
    closed_ = std::move(closed);
    // -1 never equals a shown count, which is clamped to 0 or more, so the onUpdate call below
    // writes the text at once. With seconds of 0 or less that same call already finishes the panel
    // and runs watched.
    shownSeconds_ = -1;
    onUpdate();
}

void DesktopSdkPanel::showMessage(const std::string& title, const std::string& text, float seconds) {
    remaining_ = seconds;
    countdown_ = false;
    showText(title.empty() ? text : title + "\n" + text);
}

void DesktopSdkPanel::dismiss() {
    finished_ = true;
    setModal(false);
    world().destroy(gameObject());
}

void DesktopSdkPanel::showText(const std::string& text) {
    if (engine::GameObject* l = label.get())
        if (auto* t = l->getComponent<engine::Text>()) t->setText(text);
}

void DesktopSdkPanel::onUpdate() {
    if (finished_) return;
    if (exitDialog_) {
        // Escape reaches the SDK's exit call, which closes the dialog; Enter quits.
        if (engine().input().getKeyDown(engine::Key::Enter)) {
            engine::log::info("[DesktopSdk] exit dialog: quit");
            engine().requestQuit();
            finish(false);
        }
        return;
    }
    remaining_ -= engine().time().unscaledDeltaTime();
    if (countdown_) {
        // Rounds up, so 4.2 s left shows 5 and 0 appears only when the time is over.
        const int seconds = static_cast<int>(std::ceil(std::max(remaining_, 0.0f)));
        if (seconds != shownSeconds_) {
            shownSeconds_ = seconds;
            showText(fmt::format("Video ad playing: {0}\nWatch it to the end for the reward", seconds));
        }
    }
    // A countdown that runs out ends as watched; a message ends with false and has no closed_
    // handler to run.
    if (remaining_ <= 0) finish(countdown_);
}

void DesktopSdkPanel::finish(bool watchedToEnd) {
    if (finished_) return;
    finished_ = true;
    setModal(false);
    world().destroy(gameObject());
    // The handler is moved to a local and runs last, when the game's time is restored and the
    // panel is already given up, so it may open another panel.
    auto handler = watchedToEnd ? std::move(watched_) : std::move(closed_);
    if (handler) handler();
}

} // namespace PkTools
