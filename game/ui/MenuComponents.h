#pragma once
// The front end's component classes: main menu, skin shop, pause, HUD, settings, tutorial,
// splash, credits and screen fit.
namespace engine {
class TypeRegistry;
}

namespace game {

void registerMenuComponents(engine::TypeRegistry& registry);

} // namespace game
