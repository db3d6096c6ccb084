#pragma once
// Easing curves for tweens: t in 0..1 maps to progress (may overshoot for "back").
namespace engine {

enum class Ease { Linear, OutBack, InBack, OutQuad, InQuad };

float applyEase(Ease ease, float t, float overshoot = 1.70158f);

} // namespace engine
