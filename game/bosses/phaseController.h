#pragma once
// The forest boss's damage and death: the first spike to reach the hit point explodes there
// and sets the boss blinking, the second flashes the screen; then the camera closes in on the
// boss in slow motion over a chain of explosions, the boss goes and the coins are laid out.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/bosses/coinSpawner.h"
#include "game/run/CameraFollow.h"

#include <vector>

namespace game {

class phaseController : public engine::Component {
public:
    std::vector<engine::ObjectRef> spike; // the two spikes
    engine::ObjectRef whichSpike;         // the spike still to come
    engine::TransformRef boss;            // the hit point
    engine::ObjectRef bossHolder, bossController;
    engine::Ref<engine::SpriteRenderer> bossRender;
    int phase = 0; // 0 no hit, 1 one hit, 2 dying, 3 dead
    engine::TemplateRef explosion;
    std::vector<engine::TransformRef> spots; // the final chain
    engine::Ref<engine::Animator> blink;     // the screen flash, "Blink"
    bool canBlink = false;
    float spriteBlinkingTimer = 0;
    float spriteBlinkingMiniDuration = 0.1f;
    float spriteBlinkingTotalTimer = 0;
    float spriteBlinkingTotalDuration = 1.5f;
    engine::Ref<CameraFollow> cf;
    engine::TransformRef finalSpot;
    float timer = 0.4f;
    int counter = 0;
    engine::Ref<coinSpawner> cp;

    static constexpr float hitDistance = 0.01f;
    static constexpr float spikeDestroyDelay = 0.005f;
    static constexpr float explosionLife = 1;
    static constexpr float chainInterval = 0.5f;

    void onStart() override;
    void onUpdate() override;

    void explosionTrigger();
    void killTriger();
    void StartBlinkEffect();

    static void reflect(engine::TypeBuilder<phaseController>& t);

private:
    bool arrived(const engine::ObjectRef& s) const;
    void takeSpike(const engine::ObjectRef& s);
    void explodeAt(const engine::Transform& at);
    void die();
    bool noted_ = false;
};

} // namespace game
