#pragma once
// The zone that puts the camera's aim back on the chicken after the rat's fight, once.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CameraFollow;

class RatDeactivator : public engine::Component {
public:
    engine::Ref<CameraFollow> CameraHolder;
    bool CanTrigger = true;

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<RatDeactivator>& t);

private:
    void CameraSwitchForRat();
};

} // namespace game
