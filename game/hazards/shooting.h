#pragma once
// A shooter: the level's plants, turrets and clouds, and the bosses. On its own it only sets the
// animation trigger "Shoot" at a fixed interval while automatic and allowed; the shot itself is
// made by `Shoot` or `threeShot`, which the shooting clip calls at its firing frame (or a boss
// directly).
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class shooting : public engine::Component {
public:
    engine::TransformRef spawn;                 // muzzle of Shoot: position and aim
    engine::TemplateRef arrow;                  // what Shoot fires
    std::vector<engine::TemplateRef> BossSpits; // what threeShot fires, one drawn per call
    float ShootTimer = 5;                       // seconds between automatic triggers
    bool isAuto = false;                        // sets its own "Shoot" trigger on the interval
    bool canShoot = false;                      // shooting allowed (activator zones, bosses)
    engine::Ref<engine::Animator> anim;         // its own, found at start
    float timer = 4.5f;                         // seconds toward the next automatic trigger
    engine::TransformRef bossSpawn;             // muzzle of threeShot
    engine::Ref<engine::AudioSource> sfx;       // shot sound; "PetalPopperSFX" when empty

    static constexpr int bossSpitChoices = 5; // threeShot draws from the first five templates

    void onStart() override;
    void onUpdate() override;

    void Shoot();
    void threeShot();

    static void reflect(engine::TypeBuilder<shooting>& t);

private:
    void fire(const engine::TemplateRef& what, const engine::TransformRef& muzzle, const char* call);
    bool warnedMuzzle_ = false;
};

} // namespace game
