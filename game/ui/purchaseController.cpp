/*
 * Switches off the image and the button of each owned skin, asking Purchases anew on every update;
 * nothing here switches them on again.
 */
#include "game/ui/purchaseController.h"

#include "game/ui/Purchases.h"

namespace game {

void purchaseController::reflect(engine::TypeBuilder<purchaseController>& t) {
    t.field("buttons", &purchaseController::buttons).field("events", &purchaseController::events);
}

void purchaseController::onUpdate() {
    for (int skin = 1; skin < Purchases::skinCount; ++skin) {
        if (!Purchases::owns(skin)) continue;
        // Skin 0 has no entry. The lists are checked separately, so one may be shorter.
        const auto i = static_cast<std::size_t>(skin - 1);
        if (i < buttons.size())
            if (engine::Image* image = buttons[i].get()) image->setEnabled(false);
        if (i < events.size())
            if (engine::Button* button = events[i].get()) button->setEnabled(false);
    }
}

} // namespace game
