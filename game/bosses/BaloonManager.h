#pragma once
// One of the rat's balloons: a strike by anything tagged "RatEnemy" pops it once, removes its
// entry from the rat, sets the rat's next fire interval, blinks the rat, sends its laser away
// and shakes the camera.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CameraShake;
class RatManager;

class BaloonManager : public engine::Component {
public:
    // Set in the chunk template.
    int DestroyBaloon = 1;
    int AbleBaloon = 1;
    float DelayTimer = 3;
    engine::Ref<RatManager> RatScript;
    engine::Ref<engine::Animator> Laser;
    engine::TransformRef Spawn;
    engine::TemplateRef Explosion;
    engine::Ref<CameraShake> Cs; // found at creation on "Camera"

    static constexpr float shakeLength = 0.25f;
    static constexpr float shakeStrength = 0.15f;
    static constexpr float removeDelay = 0.5f;

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    bool popped() const { return popped_; }

    static void reflect(engine::TypeBuilder<BaloonManager>& t);

private:
    // Its removal waits half a second; a second strike meanwhile must not pop it again.
    bool popped_ = false;
};

} // namespace game
