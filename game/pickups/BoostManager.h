#pragma once
// The start of a boost stretch: from the chicken's first touch on, the chicken lays eggs by
// itself at the fast rate until a BoostFinisher ends the boost. The zone fires once.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class chickenHatch;

class BoostManager : public engine::Component {
public:
    bool CanBoost = false;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<BoostManager>& t);

private:
    engine::Ref<engine::AudioSource> BoostSound;
    bool CantTrigger = false;
    engine::Ref<chickenHatch> CH;
    engine::Ref<engine::Animator> Blink;

    friend class engine::TypeBuilder<BoostManager>;
};

} // namespace game
