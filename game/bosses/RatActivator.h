#pragma once
// The zone that wakes the rat and raises the camera's aim, once.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CameraFollow;
class RatManager;

class RatActivator : public engine::Component {
public:
    engine::Ref<CameraFollow> CameraHolder;
    engine::TransformRef Position; // kept for the template; nothing reads it
    engine::Ref<RatManager> Rat;
    bool CanTrigger = true;

    static constexpr float aimRaise = 4;

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<RatActivator>& t);
};

} // namespace game
