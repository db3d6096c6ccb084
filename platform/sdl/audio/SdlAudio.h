#pragma once
// Desktop sound set-up: the engine gets an SDL2_mixer device with the game's sounds.
#include "platform/sdl/audio/SdlMixerOptions.h"

namespace engine {
class Engine;
}

namespace platform {

// Catalog from the engine's assets folder and its sounds folder; the engine owns the
// device (through an AudioSystem). Falls back to silent timing without a device.
void installSdlAudio(engine::Engine& engine, SdlMixerOptions options = {});

} // namespace platform
