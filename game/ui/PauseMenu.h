#pragma once
// The in-run pause button and pause panel: pause (time stops a quarter second later), resume,
// and the mute button's animation.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"

namespace game {

class PauseMenu : public engine::Component {
public:
    static constexpr float stopDelay = 0.25f;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> pauseUI;
    engine::Ref<engine::Animator> pauseBlink;
    engine::Ref<engine::Animator> eggButton;
    engine::ObjectRef pause;
    engine::Ref<engine::AudioSource> sfx;
    engine::ObjectRef button1;
    engine::ObjectRef button2;

    void MenuClick();
    void backClick();
    void timer();
    void muteClick();

    // True while the pause is this panel's own (not the note's, a cinematic's or the death's).
    bool holdsPause() const { return pausedHere_; }

    static void reflect(engine::TypeBuilder<PauseMenu>& t);

private:
    engine::Sequence pauseGame();

    bool pausedHere_ = false;
};

} // namespace game
