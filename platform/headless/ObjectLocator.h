#pragma once
// Finds where a user-interface object is on screen, for input scripts that press buttons by name:
// "MenuCanvas/MainMenu/Safe/PlayButton" is the root object's name, then the path below it.
#include "engine/core/Vec.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace platform {

// The object's centre in game-view pixels, while it is active and not collapsed (scale 0).
std::optional<engine::Vec2> locateObject(engine::Engine& engine, const std::string& path);
std::function<std::optional<engine::Vec2>(const std::string&)> objectLocator(engine::Engine& engine);

} // namespace platform
