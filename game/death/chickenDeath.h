#pragma once
// What a hazard does to the chicken: a hit costs a life unless a blink window protects it; a
// shield or potion used up by a hit opens a short window. At no lives left the death sequence
// stops the run and opens the death menu, or the death meter when no revive is left.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"

#include <string>

namespace game {

class CameraFollow;
class CameraShake;
class Jump;
class deathManager;

class chickenDeath : public engine::Component {
public:
    static constexpr float shakeDuration = 0.15f;
    static constexpr float shakeMagnitude = 0.2f;
    static constexpr float hitBlinkDuration = 2.5f;
    static constexpr float potionBlinkDuration = 20;
    static constexpr float reviveBlinkDuration = 5;
    static constexpr float potionTime = 20;
    static constexpr float menuDelay = 0.5f;
    static constexpr float menuHold = 1.5f;
    static constexpr int devCoins = 10000000;

    engine::Ref<engine::PolygonCollider2D> coll;
    inline static bool canBlink = false;
    engine::Ref<engine::AudioSource> deathSfx;
    engine::TransformRef RespawnPosition;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    void onPotion();
    void Revive();
    void DelayForProtectTrue();
    void DelayForProtectFalse();

    // Between the fatal hit and a revive or the reload.
    bool isDead() const { return dead_; }

    static void reflect(engine::TypeBuilder<chickenDeath>& t);

private:
    void findSceneObjects();
    void die();
    void blinkStep();
    void devKeys();
    void showSprite(bool shown);
    engine::Sequence loadAgain();

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> blink;
    engine::Ref<engine::Animator> deathUI;
    engine::Ref<engine::Animator> pauseblink;
    engine::Ref<Jump> jp;
    engine::Ref<CameraFollow> cf;
    engine::Ref<CameraShake> cs;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<deathManager> dm;
    float spriteBlinkingTimer = 0;
    float spriteBlinkingMiniDuration = 0.1f;
    float spriteBlinkingTotalTimer = 0;
    float spriteBlinkingTotalDuration = hitBlinkDuration;

    engine::Ref<engine::SpriteRenderer> body_; // the renderer the blink toggles
    std::string cause_;                        // the hazard behind the fatal hit
    bool dead_ = false;

    friend class engine::TypeBuilder<chickenDeath>;
};

} // namespace game
