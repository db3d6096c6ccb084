#pragma once
// On "SoundManager": holds the music tracks, sets the listener volume from the mute and pause
// flags every frame, and crossfades between two tracks in small steps.
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class soundController : public engine::Component {
public:
    engine::ObjectRef audioListen;
    int counter = 0;
    bool canCrossfade = false;
    std::vector<engine::Ref<engine::AudioSource>> Osts;

    static constexpr float mutedVolume = 0;
    static constexpr float pausedVolume = 0.25f;
    static constexpr float fadeLength = 2.5f;
    static constexpr float fadeStepInterval = 0.5f;
    static constexpr float fadeStep = 0.06f;

    void onUpdate() override;

    void OSTPlay(int OSTNumber);
    void OSTStop(int OSTNumber);
    void OstController(int First, int Second);
    void enableCrossFade();

    // 0 while muted, else 0.25 while paused, else 1.
    static float listenerVolume();

    static void reflect(engine::TypeBuilder<soundController>& t);

private:
    void advanceCrossfade();
    void CrossFade(float value, engine::AudioSource& first, engine::AudioSource& second);
    engine::AudioSource* track(int index) const;

    float totalDuration = 0;
    float miniDuration = 0;
    int FirstOstHolder = 0;
    int SecondOstHolder = 1;
};

} // namespace game
