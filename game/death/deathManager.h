#pragma once
// The death menu and the death meter after it: a revive for 200 coins, a revive for a
// rewarded video, giving up to the meter, doubling the run's coins for a video, and the
// restart that saves, resets the run and reloads the game scene.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

class SaveData;
class chickenDeath;
class sliderMeter;

class deathManager : public engine::Component {
public:
    static constexpr int revivePrice = 200;
    static constexpr float meterFull = 35;
    static constexpr int gameSceneIndex = 1;
    static constexpr float swapDelay = 1;
    static constexpr float meterDelay = 1;
    static constexpr float restartDelay = 0.05f;

    engine::Ref<engine::Animator> eggButton;
    bool canDouble = true;
    engine::Ref<SaveData> sd;
    engine::Ref<sliderMeter> sm;
    engine::ObjectRef firsResume;
    engine::ObjectRef secondResume;
    engine::Ref<engine::AudioSource> whoosh;
    inline static engine::Ref<deathManager> dm;

    void onStart() override;
    void onDestroy() override;

    void tryAgain();
    void restartTrigger();
    void restartAgain();
    void deathMeter();
    void doubleTrigger();
    void doubleCoin();
    void restart();

    static void reflect(engine::TypeBuilder<deathManager>& t);

private:
    // The first "Player" that has a chickenDeath, only while it lies dead.
    chickenDeath* deadChicken();
    void putBack(chickenDeath& chicken);
    engine::Sequence firstRevive();
    engine::Sequence secondRevive();
    engine::Sequence startMeter();
    engine::Sequence startRestart();

    engine::Ref<engine::Animator> deathMenu;
    engine::Ref<engine::Animator> pauseBlink;
    engine::Ref<engine::Animator> deathMeterA;
    engine::Ref<chickenDeath> cd;
    engine::Ref<engine::Image> doublead;
    std::vector<engine::GameObject*> chickens;
    engine::ObjectRef meter;
    bool meterShown_ = false; // given up: no revive any more
    bool restarting_ = false; // a restart is on its way to the reload

    friend class engine::TypeBuilder<deathManager>;
};

} // namespace game
