#pragma once
// A pickup the chicken takes by touching it: a coin, a pepper (faster hatching), a shield (an
// extra life) or a potion (a spell of invulnerability). Flags set in the template say which. A
// coin may turn into a pepper when it starts; a display item (canPick false) is never taken.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class chickenDeath;

class Collectables : public engine::Component {
public:
    static constexpr float pepperTimerStep = 0.05f;
    static constexpr float pepperAutoStep = 0.025f;
    static constexpr int pepperDrawLimit = 101; // the start draw is 0 to 100
    static constexpr float pepperThreshold = 55;
    static constexpr float pepperDrop = 0.4f;

    int quantity = 0;
    engine::Ref<engine::Animator> anim;
    bool isSpeeder = false;
    bool isShield = false;
    bool canPepper = false;
    bool isPotion = false;
    bool canPick = true;
    engine::TemplateRef pepper;
    float number = 0;
    std::vector<engine::Ref<engine::AudioSource>> coinSound;
    engine::Ref<engine::AudioSource> pepperSFX;
    engine::TemplateRef vfx;
    engine::TransformRef vfxPlace;
    bool CanHaptic = true;

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // The merchant's potion: the chicken drinks it without touching this item.
    void onPotion();

    static void reflect(engine::TypeBuilder<Collectables>& t);

private:
    void findCoinSounds();
    void takeCoin();
    void takePepper();
    void takeShield();
    void showContact();
    chickenDeath* chicken();

    engine::Ref<chickenDeath> cd;

    friend class engine::TypeBuilder<Collectables>;
};

} // namespace game
