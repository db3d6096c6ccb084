#pragma once
// Sound's part of start-up.
namespace engine {

class Engine;
class TypeRegistry;

// Registers AudioSource (fields clip, volume, loop, playOnAwake; methods Play/play, Stop/stop).
void registerAudioComponents(TypeRegistry& registry);
// Gives the engine a silent device that knows the game's clip lengths: the catalog comes
// from the engine's assets folder and its sounds folder. The engine owns it (AudioSystem).
void installAudio(Engine& engine);

} // namespace engine
