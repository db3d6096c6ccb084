#pragma once
// A scene object: a name, a tag, an active flag, a transform and components.
// Objects are owned by the World; hold them across frames as ObjectRef.
#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class World;

class GameObject {
public:
    GameObject(World& world, ObjectId id, std::uint64_t serial, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return world_; }
    ObjectId id() const { return id_; }
    // Creation order: lookups list objects oldest first.
    std::uint64_t serial() const { return serial_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switching off stops frame calls of the object and its children and ends their
    // timed sequences and delayed calls.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The template this object's instance was made from ("templates/hazards/Saw"), set on the
    // root of each instance, nested ones included; empty for every other object.
    const std::string& templateId() const { return templateId_; }

    bool isDestroyed() const { return destroyed_; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    void setDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }

    int layer = 0;

private:
    friend class World;
    friend class TemplateInstantiator;

    World& world_;
    ObjectId id_;
    std::uint64_t serial_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string templateId_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true; // kept up to date by the World
    bool destroyed_ = false;
    bool dontDestroyOnLoad_ = false;
    bool awakened_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

// Template members need the full World.
#include "engine/scene/World.h"
