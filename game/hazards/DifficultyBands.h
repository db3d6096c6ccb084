#pragma once
// The difficulty bands of the falling hazards, read from the run's hatch interval: the fewer
// seconds a hatch needs (peppers lower it), the faster the hazards and the shorter the waits.
#include <array>

namespace game {

// Band 1 to 5 by `hatchTimer` (open lower, closed upper bound, 32-bit floats), 6 at maximum
// speed whatever the timer holds, 0 when no band matches.
int difficultyBand(float hatchTimer, bool maximumSpeed);

// The value of the run's current band out of five band values and the maximum-speed value;
// `previous` when no band matches.
float difficultyValue(const std::array<float, 6>& values, float previous);

} // namespace game
