#include "game/pickups/pperCount.h"

#include "game/run/Game.h"

#include <spdlog/fmt/fmt.h>

namespace game {

void pperCount::reflect(engine::TypeBuilder<pperCount>& t) {
    t.field("count", &pperCount::count)
        .field("Numbers", &pperCount::Numbers)
        .field("IsPotion", &pperCount::IsPotion);
}

void pperCount::onUpdate() {
    if (IsPotion) {
        if (engine::Text* text = count.get()) text->setText(fmt::format("{0}", Game::pSeconds));
        return;
    }
    showPeppers(Game::SpeedMultiplier);
}

// Two peppers in one frame can count one past the last image before the speed tops out: the
// counter keeps the last image it showed.
void pperCount::showPeppers(int n) {
    if (n <= 0 || static_cast<std::size_t>(n) >= Numbers.size()) return;
    if (engine::Image* previous = Numbers[static_cast<std::size_t>(n - 1)].get()) previous->setEnabled(false);
    if (engine::Image* current = Numbers[static_cast<std::size_t>(n)].get()) current->setEnabled(true);
}

} // namespace game
