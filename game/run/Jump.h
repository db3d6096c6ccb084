#pragma once
// Lays the egg under the chicken, lifts the chicken onto it, lowers the background's drop point
// and counts the egg.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class backgroundScroller;

class Jump : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::AudioSource> eggSound;

    void onStart() override;
    void onUpdate() override;

    void Hatch();
    void eggGains();
    void Sound();

    static void reflect(engine::TypeBuilder<Jump>& t);

private:
    engine::Transform* findContainer();

    engine::TemplateRef m_egg;
    engine::TransformRef container;
    engine::TransformRef where;
    engine::TransformRef place;
    float timer = 0;
    engine::Ref<backgroundScroller> bs;

    friend class engine::TypeBuilder<Jump>;
};

} // namespace game
