#pragma once
// A short camera cinematic: the chicken entering the zone pauses the run for 2.5 s while the
// camera shows one point, then the camera is sent to a second point and locked there; 2 s
// later the zone removes itself and the camera stays locked.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/run/CameraFollow.h"

namespace game {

class cinematicTrigger : public engine::Component {
public:
    engine::Ref<CameraFollow> cf;
    engine::TransformRef firstPos; // shown during the cinematic
    engine::TransformRef lockPos;  // locked on afterwards
    bool onCinematic = false;
    bool canWarn = false; // the closing wait is running
    bool canTrigger = true;
    bool CanChangeCamera = false; // the trigger has fired
    float timer = 0;

    static constexpr float showSeconds = 2.5f;
    static constexpr float closingSeconds = 2;

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onUpdate() override;

    // value: the cinematic runs (onCinematic and paused); another: the camera is locked.
    void cinematicManager(bool value, bool another);

    static void reflect(engine::TypeBuilder<cinematicTrigger>& t);
};

} // namespace game
