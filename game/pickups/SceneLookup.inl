#pragma once
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace game::pickups {

template <class T> T* findOnNamed(engine::World& world, std::string_view name, std::string_view who) {
    engine::GameObject* object = findNamed(world, name, who);
    T* component = object ? object->getComponent<T>() : nullptr;
    if (object && !component)
        engine::log::error("{0}: the object named \"{1}\" lacks the component it needs; that step is skipped",
                           std::string(who), std::string(name));
    return component;
}

} // namespace game::pickups
