#pragma once
// Start-up registration of the user-interface components and their pointer system.
namespace engine {

class Engine;
class TypeRegistry;

// Canvas, RectTransform, Image, Text, Button and Slider, with their editor fields.
void registerUiComponents(TypeRegistry& types);
// The pointer dispatch (once per engine; later calls do nothing). Headless runs need
// it too, for scripted touches on controls.
void installUiServices(Engine& engine);

} // namespace engine
