#pragma once
// The target of the rat's last strike: stops the rat's fire and runs the finale, 2.5 s of slow
// motion close up with an explosion every quarter second along the spots, then the coins, and
// the rat and its last balloon go.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class CameraFollow;
class CameraShake;
class RatManager;
class coinSpawner;

class RatFinisher : public engine::Component {
public:
    // Set in the chunk template.
    engine::Ref<RatManager> RatScript;
    engine::Ref<engine::Animator> Laser;
    engine::TransformRef FinalSpot; // kept for the template; nothing reads it
    std::vector<engine::TransformRef> Spots;
    engine::TemplateRef Explosion;
    engine::Ref<coinSpawner> SpawnCoins;
    // Found at creation on "Camera".
    engine::Ref<CameraShake> Cs;
    engine::Ref<CameraFollow> Cf;

    float Timer = 0;
    float TotalTimer = 0;
    int Counter = 0;
    bool CanKill = false;

    static constexpr float explosionInterval = 0.25f;
    static constexpr float finaleLength = 2.5f;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<RatFinisher>& t);

private:
    void slowMotionStep();
    void explodeNext();
    void finish();
    RatManager* rat() const;
};

} // namespace game
