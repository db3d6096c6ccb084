#pragma once
// A hazard that shakes the camera whenever something other than the chicken or an egg touches
// it (a saw bumping a wall, trash landing on it), while shaking is switched on.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CameraShake;

class hazardShaker : public engine::Component {
public:
    engine::Ref<CameraShake> cs; // of the scene object "Camera", found at start
    bool canShake = false;

    static constexpr float shakeDuration = 0.15f;  // seconds
    static constexpr float shakeMagnitude = 0.15f; // world units

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<hazardShaker>& t);
};

} // namespace game
