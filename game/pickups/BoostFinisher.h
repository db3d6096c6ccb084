#pragma once
// The end of a boost stretch: the chicken's first touch switches its BoostManager off.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class BoostManager;

class BoostFinisher : public engine::Component {
public:
    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<BoostFinisher>& t);

private:
    engine::Ref<BoostManager> BM;
    engine::Ref<engine::AudioSource> SoundBoost;
    bool CantTrigger = false;
    engine::Ref<engine::Animator> Blink;

    friend class engine::TypeBuilder<BoostFinisher>;
};

} // namespace game
