/*
 * Keeps a reference to a single open panel, so a new one replaces the last.
 */
#pragma once
// Shows the desktop SDK's panels in the game window (templates "templates/sdk/...").
#include "engine/scene/Ref.h"
#include "framework/sdk/desktop/IDesktopSdkPresenter.h"

namespace engine {
class Engine;
}

namespace PkTools {

class WindowDesktopSdkPresenter : public IDesktopSdkPresenter {
public:
    explicit WindowDesktopSdkPresenter(engine::Engine& engine) : engine_(engine) {}

    void showRewardedPanel(int seconds, std::function<void()> onWatchedToEnd,
                           std::function<void()> onClosedEarly) override;
    void showMessagePanel(const std::string& title, const std::string& text) override;
    void showExitDialog() override;
    void hide() override;

private:
    // Naming the type with class here also declares it in PkTools, so this header needs no include
    // of the panel's.
    class DesktopSdkPanel* open(const char* templateId);
    bool exitDialogOpen() const;
    // Held by reference, so the engine must outlive this presenter.
    engine::Engine& engine_;
    engine::ObjectRef panel_;
};

} // namespace PkTools
