#include "game/hazards/DifficultyBands.h"

#include "game/run/Game.h"

namespace game {

namespace {
// Upper bounds of bands 1 to 5; each band's lower bound is the next entry (0.325 for band 5).
constexpr float kBandTops[6] = {0.925f, 0.725f, 0.625f, 0.525f, 0.425f, 0.325f};
} // namespace

int difficultyBand(float hatchTimer, bool maximumSpeed) {
    if (maximumSpeed) return 6;
    for (int band = 0; band < 5; ++band)
        if (kBandTops[band + 1] < hatchTimer && hatchTimer <= kBandTops[band]) return band + 1;
    return 0;
}

float difficultyValue(const std::array<float, 6>& values, float previous) {
    const int band = difficultyBand(Game::HatchTimer, Game::MaximumSpeed);
    return band == 0 ? previous : values[static_cast<std::size_t>(band - 1)];
}

} // namespace game
