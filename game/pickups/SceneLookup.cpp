/*
 * Wraps the world's lookup by name so that a miss is logged with the asking component's name;
 * callers still have to test for null.
 */
#include "game/pickups/SceneLookup.h"

#include "engine/scene/World.h"

namespace game::pickups {

engine::GameObject* findNamed(engine::World& world, std::string_view name, std::string_view who) {
    engine::GameObject* object = world.find(name);
    if (!object)
        engine::log::error("{0}: no object named \"{1}\"; that step is skipped", std::string(who),
                           std::string(name));
    return object;
}

} // namespace game::pickups
