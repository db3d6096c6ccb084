#pragma once
// A pair of zones that hand the camera to fixed points and back. The begin zone flags a short
// cinematic toward the intro point, locks on the fixed point a second later and keeps aiming
// there for as long as it lives; the exit zone releases the lock on every entry.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CameraFollow;

class CameraToLocation : public engine::Component {
public:
    engine::Ref<CameraFollow> CameraHolder;
    bool BeginOrExit = true; // true: begin zone, false: exit zone
    engine::TransformRef CameraFixedPosition;
    engine::TransformRef CameraIntroPosition;
    bool CanTrigger = true;

    static constexpr float lockDelay = 1;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    void LockPosition();

    static void reflect(engine::TypeBuilder<CameraToLocation>& t);
};

} // namespace game
