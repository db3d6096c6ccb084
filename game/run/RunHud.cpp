#include "game/run/RunHud.h"

#include "engine/core/Engine.h"
#include "game/run/Game.h"
#include "game/save/SaveNotice.h"

#include <spdlog/fmt/fmt.h>

namespace game {

void RunHud::reflect(engine::TypeBuilder<RunHud>& t) {
    t.field("label", &RunHud::label);
}

void RunHud::onUpdate() {
    engine::Text* text = label.get();
    if (!text) return;
    std::string line =
        fmt::format("Score {0}   Eggs {1}   Best {2}", Game::score, Game::eggs, Game::bestScore);
    // The player must know when the run's progress is not being kept.
    const std::string notice = saveProblemNotice(engine().files());
    if (!notice.empty()) line += "\n" + notice;
    text->setText(line);
}

} // namespace game
