#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<IAudioDevice> device)
    : engine_(&engine), device_(std::move(device)) {
    engine.setAudioDevice(device_.get());
}

AudioSystem::~AudioSystem() {
    // Also when the system dies without a shut-down (engine destroyed mid-set-up).
    if (engine_ && &engine_->audio() == device_.get()) engine_->setAudioDevice(nullptr);
}

void AudioSystem::shutdown(Engine& engine) {
    if (&engine.audio() == device_.get()) engine.setAudioDevice(nullptr);
    engine_ = nullptr;
}

} // namespace engine
