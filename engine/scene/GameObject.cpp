/*
 * Changes an object's own state first and then reports it to the World, passing the old name or
 * tag so that entries filed under it can be found.
 */
#include "engine/scene/GameObject.h"

namespace engine {

GameObject::GameObject(World& world, ObjectId id, std::uint64_t serial, std::string name)
    : world_(world), id_(id), serial_(serial), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    std::string old = std::move(name_);
    name_ = std::move(name);
    world_.onNameChanged(*this, old);
}

void GameObject::setTag(std::string tag) {
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    world_.onTagChanged(*this, old);
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    world_.refreshActive(*this);
    // Under an inactive parent only activeSelf_ changes, so the World gets no notice unless the
    // effective state really flipped.
    if (wasActive != activeInHierarchy_) world_.onActiveChanged(*this, activeInHierarchy_);
}

} // namespace engine
