#pragma once
// An offer of the merchant: a zone the chicken buys in by standing there. Hatching is blocked
// inside; every quarter second the shared progress goes up, and at twelve steps the offer is
// paid and granted (a shield, or the potion on display) or, without the coins, refused.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class CameraShake;
class Collectables;
class merchantController;

class merchantButton : public engine::Component {
public:
    static constexpr float shakeDuration = 0.15f;
    static constexpr float shakeMagnitude = 0.15f;

    inline static bool cantJump = false;
    bool isShield = false;
    engine::Ref<Collectables> cs;
    engine::Ref<engine::AudioSource> sfx;
    std::vector<engine::Ref<engine::AudioSource>> resultSFX; // 0 success, 1 failure
    int shieldValue = 0;
    int pepperValue = 0; // the potion's price

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    int price() const { return isShield ? shieldValue : pepperValue; }
    // The chicken stands in this zone.
    bool occupied() const { return canCount; }

    static void reflect(engine::TypeBuilder<merchantButton>& t);

private:
    void count();
    void purchase();
    void grant();
    void playResult(std::size_t result);
    void shake();

    float startCounting = 0;
    float totalDuration = 3;
    float totalTimer = 0;
    float miniDuration = 0.25f;
    bool canCount = false;
    engine::Ref<merchantController> mc;
    engine::Ref<engine::Animator> blink;
    engine::Ref<CameraShake> cshake;

    friend class engine::TypeBuilder<merchantButton>;
};

} // namespace game
