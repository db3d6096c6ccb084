#include "game/level/chunkResizer.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace game {

void chunkResizer::reflect(engine::TypeBuilder<chunkResizer>& t) {
    t.field("size", &chunkResizer::size)
        .field("distance", &chunkResizer::distance)
        .field("isNegative", &chunkResizer::isNegative);
}

float chunkResizer::resizedHeight(float y, float size, float distance, bool isNegative) {
    const float shifted = isNegative ? y - distance : y + distance;
    // A grid of 0 (the editor's default) would divide by zero and lose the object's height.
    const float steps = shifted / size;
    if (!std::isfinite(steps)) return shifted;
    return std::nearbyint(steps) * size; // the default rounding mode: halfway goes to even
}

void chunkResizer::onStart() {
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x, resizedHeight(p.y, size, distance, isNegative), 0});
}

} // namespace game
