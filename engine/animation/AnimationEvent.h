#pragma once
#include "engine/animation/MethodCall.h"

namespace engine::animation {

struct AnimationEvent {
    float time = 0.0F; // seconds from the clip start, within [0, length]
    MethodCall call;
};

} // namespace engine::animation
