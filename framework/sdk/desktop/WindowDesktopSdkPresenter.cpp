/*
 * Shows SDK panels by instantiating templates, one at a time. Each show method goes through open,
 * which dismisses the previous panel and remembers the new one in panel_, then starts the panel in
 * its mode. Panels also destroy themselves, so panel_ is checked for null at each use.
 */
#include "framework/sdk/desktop/WindowDesktopSdkPresenter.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "framework/sdk/desktop/DesktopSdkPanel.h"

namespace PkTools {

DesktopSdkPanel* WindowDesktopSdkPresenter::open(const char* templateId) {
    // The old panel goes before the new one is made, so a modal one gives back the time scale
    // before the next can save it.
    hide();
    const engine::Template* t = engine_.assets().findTemplate(templateId);
    engine::GameObject* o = t ? engine_.instantiate(*t) : nullptr;
    DesktopSdkPanel* panel = o ? o->getComponent<DesktopSdkPanel>() : nullptr;
    if (!panel) {
        engine::log::error("[DesktopSdk] cannot show the panel {0}", templateId);
        // The template exists but holds no DesktopSdkPanel: the object is destroyed, as nothing
        // could ever close it.
        if (o) engine_.world().destroy(*o);
        return nullptr;
    }
    // Panels stay up across a scene load, as an SDK's own window would.
    o->setDontDestroyOnLoad(true);
    panel_ = engine::ObjectRef(o);
    return panel;
}

void WindowDesktopSdkPresenter::showRewardedPanel(int seconds, std::function<void()> onWatchedToEnd,
                                                  std::function<void()> onClosedEarly) {
    if (DesktopSdkPanel* p = open("templates/sdk/RewardedPanel"))
        p->startCountdown(seconds, std::move(onWatchedToEnd), std::move(onClosedEarly));
    else if (onClosedEarly)
        onClosedEarly(); // nothing to watch: no reward
}

void WindowDesktopSdkPresenter::showMessagePanel(const std::string& title, const std::string& text) {
    // Logged before opening, so the text can still be read when the template is missing.
    engine::log::info("[DesktopSdk] {0}: {1}", title, text);
    if (DesktopSdkPanel* p = open("templates/sdk/MessagePanel")) p->showMessage(title, text, 4.0f);
}

bool WindowDesktopSdkPresenter::exitDialogOpen() const {
    const engine::GameObject* o = panel_.get();
    const DesktopSdkPanel* p = o ? o->getComponent<DesktopSdkPanel>() : nullptr;
    return p && p->isExitDialog();
}

void WindowDesktopSdkPresenter::showExitDialog() {
    // The back key again closes the dialog, as on a phone.
    if (exitDialogOpen()) {
        engine::GameObject* o = panel_.get();
        // close ends the dialog through finish(false), which restores the time scale and the
        // keyboard controls.
        o->getComponent<DesktopSdkPanel>()->close();
        panel_.reset();
        return;
    }
    if (DesktopSdkPanel* p = open("templates/sdk/ExitPanel")) p->showExitDialog();
}

void WindowDesktopSdkPresenter::hide() {
    if (engine::GameObject* o = panel_.get())
        if (auto* p = o->getComponent<DesktopSdkPanel>()) p->dismiss();
    panel_.reset();
}

} // namespace PkTools
