#include "game/ui/ScoreChanger.h"

#include "game/run/Game.h"

#include <string>

namespace game {

namespace {
void write(const engine::Ref<engine::Text>& label, int value) {
    if (engine::Text* t = label.get()) t->setText(std::to_string(value));
}
} // namespace

void ScoreChanger::reflect(engine::TypeBuilder<ScoreChanger>& t) {
    t.field("bestScore", &ScoreChanger::bestScore)
        .field("score", &ScoreChanger::score)
        .field("coin", &ScoreChanger::coin)
        .field("allCoins", &ScoreChanger::allCoins)
        .field("finishCoins", &ScoreChanger::finishCoins);
}

void ScoreChanger::onUpdate() {
    write(finishCoins, Game::DoubledCoins != 0 ? Game::DoubledCoins : Game::coins);
    write(bestScore, Game::bestScore);
    write(score, Game::score);
    write(coin, Game::coins);
    // As many labels as the screen has: fewer than three are written, none read past.
    for (const engine::Ref<engine::Text>& label : allCoins)
        write(label, Game::allCoins);
}

} // namespace game
