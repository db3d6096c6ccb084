/*
 * Computes the smallest box enclosing two boxes, including any gap between them.
 */
#include "game/autoplay/ObstacleModel.h"

#include <algorithm>

namespace game::autoplay {

Box Box::united(const Box& o) const {
    return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
}

} // namespace game::autoplay
