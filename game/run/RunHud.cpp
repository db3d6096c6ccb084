#include "game/run/RunHud.h"

#include "game/run/Game.h"

#include <spdlog/fmt/fmt.h>

namespace game {

void RunHud::reflect(engine::TypeBuilder<RunHud>& t) {
    t.field("label", &RunHud::label);
}

void RunHud::onUpdate() {
    if (engine::Text* text = label.get())
        text->setText(
            fmt::format("Score {0}   Eggs {1}   Best {2}", Game::score, Game::eggs, Game::bestScore));
}

} // namespace game
