#pragma once
// Eases the camera toward its target each frame: the chicken, or whatever a cinematic or a
// lock handed it. Zooms in with slow motion for boss finales and back out.
#include "engine/core/Vec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CameraFollow : public engine::Component {
public:
    engine::TransformRef player;
    engine::Vec3 offset;
    float smoothSpd = 0.125f;
    engine::Ref<engine::Camera> camera;

    static constexpr float killSize = 4;
    static constexpr float killTimeScale = 0.8f;
    static constexpr float normalSize = 6;

    void onUpdate() override;
    // Close-up with slow motion; Game restores the time scale each unpaused frame, so callers
    // that want it to last call this every frame.
    void onKill();
    void restKill();

    static void reflect(engine::TypeBuilder<CameraFollow>& t);

private:
    void takeTarget();
    engine::Vec3 target() const;
};

} // namespace game
