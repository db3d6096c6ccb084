/*
 * Chooses a line for the run's score from a fixed table of score bands and writes it to the label
 * on each update. The percentages are constants, so no other player's score is consulted.
 */
#include "game/ui/RankingChanger.h"

#include "game/run/Game.h"

#include <array>
#include <utility>

namespace game {

void RankingChanger::reflect(engine::TypeBuilder<RankingChanger>& t) {
    t.field("ranking", &RankingChanger::ranking);
}

std::string_view RankingChanger::lineFor(int score) {
    // Upper bound of each band and its line; above the last bound, the 99% line.
    static constexpr std::array<std::pair<int, std::string_view>, 11> bands{{
        {1000, "恭喜，您已经超越了1%的玩家"},
        {2000, "恭喜，您已经超越了5%的玩家"},
        {3000, "恭喜，您已经超越了10%的玩家"},
        {4000, "恭喜，您已经超越了20%的玩家"},
        {5000, "恭喜，您已经超越了30%的玩家"},
        {6000, "恭喜，您已经超越了40%的玩家"},
        {7000, "恭喜，您已经超越了50%的玩家"},
        {8000, "恭喜，您已经超越了60%的玩家"},
        {9000, "恭喜，您已经超越了70%的玩家"},
        {10000, "恭喜，您已经超越了80%的玩家"},
        {15000, "恭喜，您已经超越了90%的玩家"},
    }};
    if (score <= 0) return {};
    // The bounds are inclusive and must stay in ascending order, because the first match wins:
    // 1000 gets the 1% line, 1001 the 5% line, and 15001 falls through to the 99% line.
    for (const auto& [top, line] : bands)
        if (score <= top) return line;
    return "恭喜，您已经超越了99%的玩家";
}

void RankingChanger::onUpdate() {
    const std::string_view line = lineFor(Game::score);
    if (engine::Text* t = ranking.get(); t && !line.empty()) t->setText(line);
}

} // namespace game
