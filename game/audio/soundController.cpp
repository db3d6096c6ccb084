/*
 * Sets the listener volume each frame and, while canCrossfade is on, moves volume from one track
 * to another in timed steps. OstController chooses the pair and raises the flag; advanceCrossfade
 * lowers it when the fade's time is up. Starting a track is separate, through OSTPlay, since the
 * fade changes volumes only.
 */
#include "game/audio/soundController.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/run/Game.h"

#include <algorithm>

namespace game {

void soundController::reflect(engine::TypeBuilder<soundController>& t) {
    t.field("audioListen", &soundController::audioListen)
        .field("counter", &soundController::counter)
        .field("canCrossfade", &soundController::canCrossfade)
        .field("Osts", &soundController::Osts)
        .method("OSTPlay", &soundController::OSTPlay)
        .method("OSTStop", &soundController::OSTStop)
        .method("enableCrossFade", &soundController::enableCrossFade);
}

float soundController::listenerVolume() {
    // Mute is tested first, so a game both muted and paused is silent.
    if (Game::muted) return mutedVolume;
    return Game::paused ? pausedVolume : 1.0f;
}

void soundController::onUpdate() {
    engine().audio().setListenerVolume(listenerVolume());
    if (canCrossfade) advanceCrossfade();
}

// The step interval's remainder is kept across fades, so a fade may take four or five steps.
void soundController::advanceCrossfade() {
    const float delta = engine().time().deltaTime();
    totalDuration += delta;
    miniDuration += delta;
    // There is no return here, so a step that falls due in the closing frame is still applied.
    if (totalDuration >= fadeLength) {
        canCrossfade = false;
        totalDuration = 0;
    }
    if (miniDuration < fadeStepInterval) return;
    engine::AudioSource* first = track(FirstOstHolder);
    engine::AudioSource* second = track(SecondOstHolder);
    if (first && second) CrossFade(fadeStep, *first, *second);
    miniDuration = 0;
}

void soundController::CrossFade(float value, engine::AudioSource& first, engine::AudioSource& second) {
    // Five steps of 0.06 shift each volume by 0.30, for example from 1.0 down to 0.70; the clamp
    // keeps repeated fades within 0 to 1.
    first.setVolume(std::clamp(first.volume() - value, 0.0f, 1.0f));
    second.setVolume(std::clamp(second.volume() + value, 0.0f, 1.0f));
}

engine::AudioSource* soundController::track(int index) const {
    // An index out of range and an empty slot both end in the error below and a null result, which
    // callers must check.
    if (index >= 0 && index < static_cast<int>(Osts.size()))
        if (engine::AudioSource* source = Osts[static_cast<std::size_t>(index)].get()) return source;
    engine::log::error("soundController: no music track {0} (the scene has {1})", index, Osts.size());
    return nullptr;
}

void soundController::OSTPlay(int OSTNumber) {
    if (engine::AudioSource* source = track(OSTNumber)) source->play();
}

void soundController::OSTStop(int OSTNumber) {
    if (engine::AudioSource* source = track(OSTNumber)) source->stop();
}

// A fade already running keeps its clock; the new pair takes over from its next step.
void soundController::OstController(int First, int Second) {
    FirstOstHolder = First;
    SecondOstHolder = Second;
    canCrossfade = true;
}

void soundController::enableCrossFade() {
    // Fades the pair chosen last, or tracks 0 and 1 if none has been chosen yet.
    canCrossfade = true;
}

} // namespace game
