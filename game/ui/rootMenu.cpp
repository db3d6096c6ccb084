/*
 * Stores one of four constants in the shared Game::rootSpeed when a level is chosen; onUpdate then
 * compares that value with entrySpeeds to set the indicators' opacity.
 */
#include "game/ui/rootMenu.h"

#include "game/run/Game.h"

namespace game {

void rootMenu::reflect(engine::TypeBuilder<rootMenu>& t) {
    t.field("uiControl", &rootMenu::uiControl)
        .method("veryLowSpeed", &rootMenu::veryLowSpeed)
        .method("lowSpeed", &rootMenu::lowSpeed)
        .method("mediumSpeed", &rootMenu::mediumSpeed)
        .method("highSpeed", &rootMenu::highSpeed);
}

void rootMenu::veryLowSpeed() {
    Game::rootSpeed = 0.005f;
}

void rootMenu::lowSpeed() {
    Game::rootSpeed = 0.01f;
}

void rootMenu::mediumSpeed() {
    Game::rootSpeed = 0.015f;
}

void rootMenu::highSpeed() {
    Game::rootSpeed = 0.02f;
}

void rootMenu::onUpdate() {
    // Entries are not in rising order: at 0.02 entry 2 gets alpha 1, the others 0.5. Each literal
    // set above must stay identical to its entry.
    for (std::size_t i = 0; i < entrySpeeds.size() && i < uiControl.size(); ++i)
        if (engine::Image* image = uiControl[i].get())
            // The chosen level is exactly one of the four constants.
            image->setColor({1, 1, 1, Game::rootSpeed == entrySpeeds[i] ? 1.0f : 0.5f});
}

} // namespace game
