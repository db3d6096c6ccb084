#pragma once
// The egg button sits low in the middle of the view, where the chicken is whenever the camera aims
// above it (the rat's fight shows the rat over the chicken). While the chicken is behind the
// button, the button fades so the player still sees the chicken; it comes back when the chicken
// leaves it.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace game {

class EggButtonFade : public engine::Component {
public:
    static constexpr float fadeSpeed = 4.0f; // alpha per second

    float fadedAlpha = 0.35f;

    void onLateUpdate() override;
    // Whether the chicken's body is under the button on screen.
    bool chickenBehind() const;

    static void reflect(engine::TypeBuilder<EggButtonFade>& t);
};

} // namespace game
