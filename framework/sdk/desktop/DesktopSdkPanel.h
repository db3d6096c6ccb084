#pragma once
// The desktop SDK's panel in the game window: a rewarded video that counts down, a
// message, or the exit dialog. Counts real time, so it runs while the game is paused.
// The exit dialog is modal: it stops the game's time and the keyboard controls while open,
// Enter quits the game.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace PkTools {

class DesktopSdkPanel : public engine::Component {
public:
    engine::ObjectRef label;       // a Text showing the countdown or the message
    engine::ObjectRef closeButton; // a Button that closes the panel
    engine::ObjectRef quitButton;  // the exit dialog's Button that ends the game

    // A rewarded video: `watched` runs when the countdown reaches 0, `closed` when the player closes it.
    void startCountdown(int seconds, std::function<void()> watched, std::function<void()> closed);
    // A message that closes itself after `seconds` or on the close button.
    void showMessage(const std::string& title, const std::string& text, float seconds);
    // The exit dialog: stays until the player quits or closes it.
    void showExitDialog();
    bool isExitDialog() const { return exitDialog_; }
    // Closes the panel as its close button would.
    void close() { finish(false); }
    // Removes the panel without running any handler.
    void dismiss();

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    static void reflect(engine::TypeBuilder<DesktopSdkPanel>& t);

private:
    void finish(bool watchedToEnd);
    void showText(const std::string& text);
    void setModal(bool on);

    float remaining_ = 0;
    int shownSeconds_ = -1;
    bool countdown_ = false;
    bool finished_ = false;
    bool exitDialog_ = false;
    bool modal_ = false;
    float savedTimeScale_ = 1;
    std::function<void()> watched_;
    std::function<void()> closed_;
};

} // namespace PkTools
