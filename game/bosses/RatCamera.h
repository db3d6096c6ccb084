#pragma once
// The rat's lock-on: the chicken entering flags a short cinematic toward the intro point and
// brings the lasers in; a second later the camera locks on the fixed point while play goes on,
// and 2.5 s after the entry it follows the chicken again and the zone goes.
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class CameraFollow;

class RatCamera : public engine::Component {
public:
    engine::Ref<CameraFollow> CameraHolder;
    engine::TransformRef CameraFixedPosition;
    engine::TransformRef CameraIntroPosition;
    std::vector<engine::Ref<engine::Animator>> Laser;
    bool CanTrigger = true;
    float Timer = 0;

    static constexpr float lockDelay = 1;
    static constexpr float holdLength = 2.5f;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    void LockPosition();

    static void reflect(engine::TypeBuilder<RatCamera>& t);
};

} // namespace game
