#pragma once
// The city rat: hangs under its balloons above the chicken, follows it, fires on a timer and
// blinks when a balloon pops. Owns the balloon list the strikes remove from.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class shooting;

class RatManager : public engine::Component {
public:
    // Set in the chunk template.
    engine::Ref<shooting> RatShoot;
    std::vector<engine::ObjectRef> Baloons;
    int RatLifes = 3; // kept for the template; nothing reads it
    float smoothSpd = 0.075f;
    engine::SpriteRef HurtSprite; // shown while it blinks; none keeps its own

    float ShootDelay = 3;
    bool CanShoot = true;
    bool CanStart = false;
    bool CanBlink = false;

    static constexpr float heightAbovePlayer = 6;
    static constexpr float blinkToggle = 0.1f;
    static constexpr float blinkLength = 2.5f;

    void onCreate() override;
    void onUpdate() override;

    // Sets the next fire interval; an index below 1 ends the rat (balloon 0 and the rat go),
    // else balloon DestroyB goes and balloon Able is switched on.
    void DestroyBalloons(int DestroyB, int Able, float Delay);
    // One frame of the hurt blink.
    void StartBlinkEffect();

    float shotTimer() const { return Timer; }

    static void reflect(engine::TypeBuilder<RatManager>& t);

private:
    void follow();
    void fireOnTimer();
    engine::GameObject* balloon(int index, const char* what) const;

    engine::TransformRef DesiredPos;
    void showHurt(bool hurt);

    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::SpriteRef ownSprite_;
    float Timer = 0;
    float spriteBlinkingTimer = 0;
    float spriteBlinkingMiniDuration = blinkToggle;
    float spriteBlinkingTotalTimer = 0;
    float spriteBlinkingTotalDuration = blinkLength;
};

} // namespace game
