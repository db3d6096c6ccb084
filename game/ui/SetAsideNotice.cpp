/*
 * Shows a notice driven by Game::setAsideSave: when the string is empty the panel is hidden,
 * otherwise it is worked into the message, the panel is shown and the string is cleared.
 */
#include "game/ui/SetAsideNotice.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/run/Game.h"

namespace game {

void SetAsideNotice::reflect(engine::TypeBuilder<SetAsideNotice>& t) {
    t.field("panel", &SetAsideNotice::panel)
        .field("label", &SetAsideNotice::label)
        .method("Close", &SetAsideNotice::Close);
}

std::string SetAsideNotice::textFor(const std::string& aside) {
    return "Your saved progress could not be read, so the game started anew. The old file is kept as " +
           aside + " - keep it if you want to ask for help.";
}

void SetAsideNotice::onStart() {
    engine::GameObject* shown = panel.get();
    // The panel is hidden explicitly, so one left active in the scene does not appear without a
    // reason.
    if (Game::setAsideSave.empty()) {
        if (shown) shown->setActive(false);
        return;
    }
    // The message and the log line both need the string, so they come before the clear at the end.
    if (engine::Text* text = label.get()) text->setText(textFor(Game::setAsideSave));
    if (shown) shown->setActive(true);
    engine::log::info("The menu told the player about the save kept as " + Game::setAsideSave);
    // Once: the next load of the menu (a restart) says nothing more.
    Game::setAsideSave.clear();
}

void SetAsideNotice::Close() {
    if (engine::GameObject* shown = panel.get()) shown->setActive(false);
}

} // namespace game
