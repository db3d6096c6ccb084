#pragma once
// Input checks: Box2D must never see a NaN or an infinity, it would corrupt its broad phase.
#include "engine/core/Vec.h"

#include <cmath>

namespace engine::physics {

inline bool isFinite(float v) {
    return std::isfinite(v);
}
inline bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace engine::physics
