#pragma once
// The credits: at the end of their animation an egg pops up, and a second later the game scene
// is loaded again.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class CreditsTimer : public engine::Component {
public:
    static constexpr float nextAt = 0.8f;
    static constexpr float reloadAt = 1;
    static constexpr int gameSceneIndex = 1;

    engine::Ref<engine::Animator> anim;

    void onUpdate() override;
    void JumpEgg();

    static void reflect(engine::TypeBuilder<CreditsTimer>& t);

private:
    float timer = 0;
    bool CanGoNext = false;
    engine::Ref<engine::AudioSource> EggSound;
    engine::Ref<engine::Image> Egg;
    bool reloading_ = false; // the reload is asked for once

    friend class engine::TypeBuilder<CreditsTimer>;
};

} // namespace game
