/*
 * Resolves references by asking the World for the stored id on each access, so no object pointer
 * is kept that could dangle. The World itself is held by raw pointer and must outlive the
 * references.
 */
#include "engine/scene/Ref.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

ObjectRef::ObjectRef(GameObject* object) {
    if (object) {
        world_ = &object->world();
        id_ = object->id();
    }
}

GameObject* ObjectRef::get() const {
    return world_ ? world_->object(id_) : nullptr;
}

// Looks the object up once and passes on null if it is gone.
Transform* ObjectRef::transform() const {
    GameObject* o = get();
    return o ? &o->transform() : nullptr;
}

TransformRef::TransformRef(Transform* t) : object_(t ? &t->gameObject() : nullptr) {}

ComponentRefBase::ComponentRefBase(Component* c) {
    if (c) {
        world_ = &c->world();
        id_ = c->id();
    }
}

Component* ComponentRefBase::getBase() const {
    return world_ ? world_->component(id_) : nullptr;
}

} // namespace engine
