#pragma once
// The desktop SDK's panel in the game window: a rewarded video that counts down, or a
// message. Counts real time, so it runs while the game is paused.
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

    // A rewarded video: `watched` runs when the countdown reaches 0, `closed` when the player closes it.
    void startCountdown(int seconds, std::function<void()> watched, std::function<void()> closed);
    // A message that closes itself after `seconds` or on the close button.
    void showMessage(const std::string& title, const std::string& text, float seconds);
    // Removes the panel without running any handler.
    void dismiss();

    void onStart() override;
    void onUpdate() override;
    static void reflect(engine::TypeBuilder<DesktopSdkPanel>& t);

private:
    void finish(bool watchedToEnd);
    void showText(const std::string& text);

    float remaining_ = 0;
    int shownSeconds_ = -1;
    bool countdown_ = false;
    bool finished_ = false;
    std::function<void()> watched_;
    std::function<void()> closed_;
};

} // namespace PkTools
