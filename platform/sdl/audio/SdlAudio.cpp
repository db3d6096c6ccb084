/*
 * Loads the sound catalog, moves it into a mixer device and moves that into an AudioSystem for the
 * engine, so each owner holds the one before it.
 */
#include "platform/sdl/audio/SdlAudio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundCatalog.h"
#include "engine/core/Engine.h"
#include "platform/sdl/audio/SdlMixerDevice.h"

namespace platform {

void installSdlAudio(engine::Engine& engine, SdlMixerOptions options) {
    auto catalog = engine::SoundCatalog::load(engine.assets().root(), engine.config().soundsDir);
    auto device = std::make_unique<SdlMixerDevice>(std::move(catalog), options);
    engine.addSystem(std::make_unique<engine::AudioSystem>(engine, std::move(device)));
}

} // namespace platform
