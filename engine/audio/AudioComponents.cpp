/*
 * Registers the audio source type and builds the chain behind it: a catalog read from disk goes
 * into a silent device, and the device into the system that the engine is given.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SoundCatalog.h"
#include "engine/core/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void registerAudioComponents(TypeRegistry& registry) {
    registry.add<AudioSource>("AudioSource");
}

void installAudio(Engine& engine) {
    auto catalog = SoundCatalog::load(engine.assets().root(), engine.config().soundsDir);
    auto device = std::make_unique<NullAudioDevice>(std::move(catalog));
    engine.addSystem(std::make_unique<AudioSystem>(engine, std::move(device)));
}

} // namespace engine
