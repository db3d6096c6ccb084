#pragma once
// Weak references to objects and components. A reference to something destroyed
// reads as empty; never keep raw pointers across frames.
#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class World;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object); // NOLINT: implicit from a live object is convenient
    GameObject* get() const;
    Transform* transform() const;
    explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const { return get(); }
    ObjectId id() const { return id_; }
    void reset() { world_ = nullptr, id_ = {}; }

private:
    World* world_ = nullptr;
    ObjectId id_{};
};

// A reference to a transform is a reference to its object.
class TransformRef {
public:
    TransformRef() = default;
    TransformRef(Transform* t);                 // NOLINT
    TransformRef(GameObject* o) : object_(o) {} // NOLINT
    Transform* get() const { return object_.transform(); }
    explicit operator bool() const { return get() != nullptr; }
    Transform* operator->() const { return get(); }
    ObjectRef object() const { return object_; }

private:
    ObjectRef object_;
};

class ComponentRefBase {
public:
    ComponentRefBase() = default;
    explicit ComponentRefBase(Component* c);
    Component* getBase() const;
    void reset() { world_ = nullptr, id_ = {}; }

private:
    World* world_ = nullptr;
    ComponentId id_{};
};

template <class T> class Ref : public ComponentRefBase {
public:
    Ref() = default;
    Ref(T* c) : ComponentRefBase(c) {} // NOLINT
    T* get() const { return static_cast<T*>(getBase()); }
    explicit operator bool() const { return getBase() != nullptr; }
    T* operator->() const { return get(); }
};

} // namespace engine
