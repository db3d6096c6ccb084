/*
 * Turns an object path into a position by looking up the root in the world and the rest below its
 * transform. Inactive or collapsed objects yield nothing, just like unknown paths.
 */
#include "platform/headless/ObjectLocator.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace platform {

std::optional<engine::Vec2> locateObject(engine::Engine& engine, const std::string& path) {
    // Without a slash, substr takes the whole path and the root itself is the target.
    const auto slash = path.find('/');
    const engine::GameObject* root = engine.world().find(path.substr(0, slash));
    const engine::Transform* t = nullptr;
    if (root)
        t = slash == std::string::npos ? &root->transform() : root->transform().find(path.substr(slash + 1));
    if (!t || !t->gameObject().activeInHierarchy()) return std::nullopt;
    // A zero scale on a parent collapses the object too, even if its own scale is 1.
    for (const engine::Transform* p = t; p; p = p->parent())
        if (p->localScale().x == 0 || p->localScale().y == 0) return std::nullopt;
    return t->position().xy();
}

// Holds the engine by reference, so the engine must outlive the returned function.
std::function<std::optional<engine::Vec2>(const std::string&)> objectLocator(engine::Engine& engine) {
    return [&engine](const std::string& path) { return locateObject(engine, path); };
}

} // namespace platform
