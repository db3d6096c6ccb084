#pragma once
// Owns an audio device for the engine, which only borrows it: the system hands the
// device to the engine when added and takes it back at shut-down, after the last
// source has stopped.
#include "engine/audio/IAudioDevice.h"
#include "engine/core/ISystem.h"

#include <memory>

namespace engine {

class AudioSystem : public ISystem {
public:
    AudioSystem(Engine& engine, std::unique_ptr<IAudioDevice> device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    IAudioDevice& device() { return *device_; }
    void shutdown(Engine& engine) override;

private:
    Engine* engine_;
    std::unique_ptr<IAudioDevice> device_;
};

} // namespace engine
